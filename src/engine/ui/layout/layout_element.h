// Tells the layout group above its node to treat the node differently.
//
// Attributes: ignore (the group leaves it alone: a background, a badge), flex (its weight in the share-out of
// a row's or column's spare room, which then is all the room it gets).
#pragma once

#include "engine/ui/canvas/ui_component.h"

namespace magpie {

class LayoutElement final : public UiComponent {
public:
  static bool IsIgnored(const RectTransform& rect);
  static float FlexOf(const RectTransform& rect);

private:
  void Configure(const Attributes& attributes) override;

  float _flex = 0;
  bool _isIgnored = false;
};

}  // namespace magpie
