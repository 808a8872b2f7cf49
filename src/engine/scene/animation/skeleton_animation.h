// Shows a playing skeleton in the scene. Copies are out of step with one another.
// Attributes: those of SkeletonPlayer and Renderer, and reach (how far from the node it draws, in its own
// units).
#pragma once

#include "engine/scene/animation/skeleton_player.h"
#include "engine/scene/renderer.h"

namespace magpie {

class SkeletonAnimation : public Renderer {
public:
  SkeletonPlayer& Player() { return _player; }

private:
  void Configure(const Attributes& attributes) override;
  void Draw(const DrawContext& context) override;

  SkeletonPlayer _player;
  float _reach = 2;
};

}  // namespace magpie
