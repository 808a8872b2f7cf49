// Measures how much of a target the scenery in front of it leaves in view, and remembers the answers.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "bake/levels/object_kinds.h"

namespace magpie::bake {

class Cover {
public:
  // The world must outlive it.
  explicit Cover(const World& world);

  // From 0 to 1. The spot is one of the world's.
  float VisibleShare(const ObjectKind& kind, const Spot& spot);

private:
  struct Screen {
    const Prop* prop;
    Rect bounds;
    Affine toPicture;
  };

  const std::vector<Vec2>& Samples(const ObjectKind& kind);

  std::vector<Screen> _screens;  // In drawing order.
  std::map<const ObjectKind*, std::vector<Vec2>> _samples;
  std::map<std::pair<const ObjectKind*, const Spot*>, float> _shares;
};

}  // namespace magpie::bake
