// Sizes its node, around the pivot, to the node's content: its layout group, or else its text or picture.
//
// Attributes: fit="width|height|both" (height unless given), min, max (sizes; 0 is no limit).
#pragma once

#include "engine/ui/canvas/ui_component.h"

namespace magpie {

class ContentSizeFitter final : public UiComponent {
public:
  // Nothing for an axis that it does not fit.
  std::optional<float> FittedSize(Axis axis) const;

private:
  enum class Fit { Width, Height, Both };

  void Configure(const Attributes& attributes) override;

  Fit _fit = Fit::Height;
  Vec2 _min{0};
  Vec2 _max{0};
};

}  // namespace magpie
