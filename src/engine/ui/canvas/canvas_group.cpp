/*
 * Folds a group's alpha and two flags into the state that a walk hands down the tree.
 */
#include "engine/ui/canvas/canvas_group.h"

#include "engine/assets/attributes.h"

namespace magpie {

void CanvasGroup::Modify(CanvasState& state) const {
  // A group at 0.5 inside another at 0.5 shows at 0.25, or at 0.5 when it ignores its parents. The
  // flags work alike: once off above, they stay off unless the group ignores its parents.
  state.alpha = _alpha * (_ignoresParents ? 1 : state.alpha);
  state.isInteractable = _isInteractable && (_ignoresParents || state.isInteractable);
  state.blocksRaycasts = _blocksRaycasts && (_ignoresParents || state.blocksRaycasts);
}

bool CanvasGroup::Animate(std::string_view property, float value) {
  if (property != "alpha") return false;
  SetAlpha(value);
  return true;
}

void CanvasGroup::Configure(const Attributes& attributes) {
  UiComponent::Configure(attributes);
  SetAlpha(attributes.GetFloat("alpha", _alpha));
  _isInteractable = attributes.GetBool("interactable", _isInteractable);
  _blocksRaycasts = attributes.GetBool("blocksRaycasts", _blocksRaycasts);
  _ignoresParents = attributes.GetBool("ignoreParents", _ignoresParents);
}

}  // namespace magpie
