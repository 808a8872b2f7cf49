// Cuts the graphics and the pointer areas of a node and all below it to the node's rectangle; a turned one
// cuts to the upright box around it. The cutting is done to the vertices, so it costs no draw call.
//
// Attributes: margin (negative lets things stand out on that side).
#pragma once

#include "engine/ui/canvas/ui_component.h"

namespace magpie {

class RectMask final : public UiComponent {
public:
  void Modify(CanvasState& state) const override;

private:
  void Configure(const Attributes& attributes) override;

  Insets _margin;
};

}  // namespace magpie
