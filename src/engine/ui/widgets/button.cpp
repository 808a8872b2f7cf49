/*
 * Turns the held state, which the pointer callbacks set, into a spring that Update advances once a
 * frame and Modify applies to the drawing. The spring's depth is the only link between the two.
 */
#include "engine/ui/widgets/button.h"

#include "engine/assets/attributes.h"

namespace magpie {
namespace {

constexpr float SWITCHED_OFF_ALPHA = 0.5f;
// The spring of the press, per frame: down within a short tap, and back with one small bounce.
constexpr float STIFFNESS = 0.4f;
constexpr float SPEED_KEPT = 0.55f;
constexpr float AT_REST = 0.005f;

}  // namespace

void Button::Modify(CanvasState& state) const {
  // Hit tests see the full size, so a finger near the edge does not lose the button as it shrinks.
  if (state.purpose != CanvasState::Purpose::Drawing) return;
  if (!IsSwitchedOn()) state.alpha *= SWITCHED_OFF_ALPHA;
  if (_depth == 0) return;
  const float scale = Lerp(1.0f, _pressScale, _depth);
  // The shift keeps the centre in place: with a centre at 50 and a scale of 0.93, 50 * 0.93 + 3.5
  // is 50 again.
  state.toScreen =
      state.toScreen * Affine::From(GetRect().LocalRect().Center() * (1 - scale), 0, Vec2(scale));
}

void Button::Configure(const Attributes& attributes) {
  PressHandler::Configure(attributes);
  _pressScale = attributes.GetFloat("pressScale", _pressScale);
}

void Button::Update() {
  const float target = _isHeld ? 1 : 0;
  // From rest, a press gives depths of 0.4, 0.86 and 1.17 in its first three frames, then swings
  // back towards 1.
  _depthSpeed = _depthSpeed * SPEED_KEPT + (target - _depth) * STIFFNESS;
  _depth += _depthSpeed;
  // Both must be small, because the depth also passes the target at full speed. Landing on exactly
  // 0 lets Modify skip the scaling.
  if (std::abs(target - _depth) < AT_REST && std::abs(_depthSpeed) < AT_REST) {
    _depth = target;
    _depthSpeed = 0;
  }
}

void Button::OnDisable() {
  PressHandler::OnDisable();
  // Without this reset, a button disabled under a finger would still be drawn pressed when it is
  // enabled again.
  _isHeld = false;
  _depth = 0;
  _depthSpeed = 0;
}

}  // namespace magpie
