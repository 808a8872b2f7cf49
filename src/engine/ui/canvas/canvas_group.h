// Fades, locks or lets pointers through a node and all below it. Groups multiply down the tree, unless one
// ignores its parents.
//
// Attributes: alpha, interactable, blocksRaycasts, ignoreParents. Animates: alpha.
#pragma once

#include "engine/ui/canvas/ui_component.h"

namespace magpie {

class CanvasGroup final : public UiComponent {
public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
  // When false, pointers still stop here but press and drag nothing.
  void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
  // When false, pointers go through to whatever lies behind.
  void SetBlocksRaycasts(bool blocksRaycasts) { _blocksRaycasts = blocksRaycasts; }
  void SetIgnoreParentGroups(bool ignoresParents) { _ignoresParents = ignoresParents; }

  void Modify(CanvasState& state) const override;
  bool Animate(std::string_view property, float value) override;

private:
  void Configure(const Attributes& attributes) override;

  float _alpha = 1;
  bool _isInteractable = true;
  bool _blocksRaycasts = true;
  bool _ignoresParents = false;
};

}  // namespace magpie
