// Draws the graphics of its node and of all below it, parents first, as one item among the sprites of its
// sorting layer and order. A canvas further down takes its part of the tree out of this one, and out of its
// clipping; it can be added and destroyed at any time. A canvas takes pointers only with a GraphicRaycaster
// on its node. One that has no RootCanvas above it simply stands in the world.
//
// Attributes: layer (UI unless given), order.
#pragma once

#include "engine/scene/renderer.h"

namespace magpie {

class Canvas : public Renderer {
public:
  explicit Canvas(SortingLayer layer = SortingLayer::UI, int order = 0);

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void Draw(const DrawContext& context) override;
};

}  // namespace magpie
