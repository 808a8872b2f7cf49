// Shows a playing skeleton in the interface, around its node's origin, a canvas unit to a sprite's pixel. It
// lets pointers through.
//
// Attributes: those of SkeletonPlayer and Graphic.
#pragma once

#include "engine/scene/animation/skeleton_player.h"
#include "engine/ui/canvas/graphic.h"

namespace magpie {

class SkeletonGraphic final : public Graphic {
public:
  SkeletonGraphic() : Graphic(false) {}

  SkeletonPlayer& Player() { return _player; }

private:
  void Configure(const Attributes& attributes) override {
    Graphic::Configure(attributes);
    _player.Configure(attributes);
  }
  void Draw(DrawList& list, const Affine& toScreen, Color color) override {
    _player.Draw(list, toScreen, color, GetMaterial().Get(), true);
  }

  SkeletonPlayer _player;
};

}  // namespace magpie
