/*
 * Reads a view's transition and builds its tween for entering or leaving. The container awaits
 * that tween; a fade changes the alpha of the CanvasGroup, and a pop adds a change of scale to the
 * same fade.
 */
#include "engine/ui/navigation/view.h"

#include "engine/assets/attributes.h"
#include "engine/scene/node_tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace magpie {
namespace {

constexpr float FADE_SECONDS = 0.15f;
constexpr float POP_IN_SECONDS = 0.28f;
constexpr float POPPED_SCALE = 0.8f;

}  // namespace

CanvasGroup& View::GetCanvasGroup() const {
  return GetNode().GetOrAddComponent<CanvasGroup>();
}

void View::Configure(const Attributes& attributes) {
  // Without the attribute, the transition that the constructor was given stays.
  _transition = attributes.GetChoice(
      "transition", {{"none", Transition::None}, {"fade", Transition::Fade}, {"pop", Transition::Pop}},
      _transition);
}

Tween View::PlayTransition(bool isEntering) {
  if (_transition == Transition::None) return {};
  Tween sequence = Tween::Sequence().Append(DoFade(GetCanvasGroup(), isEntering ? 1 : 0, FADE_SECONDS));
  if (_transition == Transition::Fade) return sequence;

  Node* panel = GetNode().FindOrNull("panel");
  Node& popped = panel ? *panel : GetNode();
  // The scale joins the fade and lasts as long, so both end together. On the way in it goes on for
  // 0.13 seconds after the fade.
  if (!isEntering) return sequence.Join(DoScale(popped, POPPED_SCALE, FADE_SECONDS).SetEase(Ease::InBack));
  popped.SetLocalScale(POPPED_SCALE);
  return sequence.Join(DoScale(popped, 1.0f, POP_IN_SECONDS).SetEase(Ease::OutBack));
}

}  // namespace magpie
