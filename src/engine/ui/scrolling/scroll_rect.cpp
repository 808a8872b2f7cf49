#include "engine/ui/scrolling/scroll_rect.h"

#include "engine/assets/attributes.h"
#include "engine/core/frame_time.h"
#include "engine/ui/canvas/rect_mask.h"

namespace magpie {
namespace {

constexpr float FRAME = FrameTime::STEP;
// Shares of the speed that are left after a frame.
constexpr float GLIDE_KEPT = 0.965f;
constexpr float WHEEL_KEPT = 0.75f;
constexpr float BEYOND_END_KEPT = 0.6f;
// The share of the way back to the end that is covered in a frame.
constexpr float SPRING_BACK = 0.18f;
// The weight of the latest frame in the speed of a drag.
constexpr float SPEED_SMOOTHING = 0.4f;
// Units a second. A finger that lands on a list moving faster than CATCH_SPEED means to stop it.
constexpr float REST_SPEED = 12;
constexpr float CATCH_SPEED = 250;
constexpr float MAX_SPEED = 9000;
constexpr float REST_DISTANCE = 0.25f;
constexpr float UNITS_PER_NOTCH = 180;
// How much of a finger's move the content follows just beyond an end.
constexpr float GIVE = 0.55f;

// How far content goes beyond an end for a pull of that length; it never leaves the view.
float Stretch(float pull, float view) {
  return pull * GIVE * view / (std::abs(pull) * GIVE + view);
}

float PullFor(float stretch, float view) {
  return stretch * view / (GIVE * std::max(view - std::abs(stretch), 1.0f));
}

// A growing offset moves the content up, or to the left.
Vec2 Forwards(Axis axis) {
  return axis == Axis::Horizontal ? Vec2(-1, 0) : Vec2(0, 1);
}

}  // namespace

float ScrollRect::Offset() const {
  const auto topLeft = [](const Rect& rect) { return Vec2(rect.min.x, rect.max.y); };
  const Vec2 content = _content->GetNode().LocalPosition() + topLeft(_content->LocalRect());
  return Dot(content - topLeft(GetRect().LocalRect()), Forwards(_axis));
}

float ScrollRect::MaxOffset() const {
  return std::max(0.0f, Along(_content->Size() - GetRect().Size(), _axis));
}

void ScrollRect::SetOffset(float offset) {
  _velocity = 0;
  MoveTo(NearestRest(offset));
}

bool ScrollRect::OnTouch() {
  return std::abs(std::exchange(_velocity, 0)) > CATCH_SPEED;
}

void ScrollRect::OnBeginDrag() {
  _isDragged = true;
  _isWheeled = false;
  onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  // Being disabled and enabled within one frame, as in a reload, does not take the finger away.
  _isDragged = true;
  const Affine toLocal = CanvasState::Of(GetNode(), CanvasState::Purpose::HitTest).toScreen.Inverse();
  const float move = Dot(toLocal.Vector(event.delta), Forwards(_axis));
  const float view = std::max(Along(GetRect().Size(), _axis), 1.0f);
  const float from = Offset();
  const float pulled = NearestRest(from) + PullFor(from - NearestRest(from), view) + move;
  const float to = NearestRest(pulled) + Stretch(pulled - NearestRest(pulled), view);
  _velocity = std::clamp(Lerp(_velocity, (to - from) / FRAME, SPEED_SMOOTHING), -MAX_SPEED, MAX_SPEED);
  if (move != 0) MoveTo(to);
}

void ScrollRect::OnWheel(float notches) {
  if (_isDragged) return;
  _isWheeled = true;
  _velocity -= notches * UNITS_PER_NOTCH * (1 - WHEEL_KEPT) / FRAME;
  onBeginDrag.Invoke();
}

void ScrollRect::Configure(const Attributes& attributes) {
  DragHandler::Configure(attributes);
  _axis = attributes.GetChoice<Axis>("direction",
                                     {{"vertical", Axis::Vertical}, {"horizontal", Axis::Horizontal}}, _axis);
}

void ScrollRect::OnCreated() {
  Node& node = GetNode();
  node.GetOrAddComponent<RectMask>();
  for (const auto& child : node.Children()) {
    if (child->Name() == "content") _content = &RectTransform::Of(*child);
  }
  if (_content) return;
  _content = &RectTransform::Of(Node::Create("content", &node));
  if (_axis == Axis::Vertical) {
    _content->SetAnchors(Alignment::TOP_LEFT, Alignment::TOP_RIGHT);
  } else {
    _content->SetAnchors(Alignment::BOTTOM_LEFT, Alignment::TOP_LEFT);
  }
  _content->SetPivot(Alignment::TOP_LEFT);
}

void ScrollRect::LateUpdate() {
  if (_isDragged) return;
  const float from = Offset();
  const float beyond = from - NearestRest(from);
  if (std::abs(_velocity) < REST_SPEED) _velocity = 0;
  if (_velocity == 0 && std::abs(beyond) < REST_DISTANCE) return;

  float to = from + _velocity * FRAME;
  if (_isWheeled && _velocity != 0) {
    // A wheel stops at the ends.
    _velocity *= to == NearestRest(to) ? WHEEL_KEPT : 0;
    to = NearestRest(to);
  } else if (beyond != 0) {
    _velocity *= BEYOND_END_KEPT;
    to -= std::abs(beyond) * SPRING_BACK < REST_DISTANCE ? beyond : beyond * SPRING_BACK;
  } else {
    _velocity *= GLIDE_KEPT;
  }
  MoveTo(to);
}

void ScrollRect::OnDisable() {
  DragHandler::OnDisable();
  _velocity = 0;
  _isDragged = false;
}

void ScrollRect::MoveTo(float offset) {
  Node& content = _content->GetNode();
  content.SetLocalPosition(content.LocalPosition() + Forwards(_axis) * (offset - Offset()));
  onScrolled.Invoke();
}

}  // namespace magpie
