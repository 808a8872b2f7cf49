// Measures how much of a target the scenery in front of it leaves in view, and whether the scenery would seem
// to carry it, and remembers the answers.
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
  // Whether the target would seem to stand on a figure, or to sit on the rim of a tall picture nearer than it
  // rather than on the ground behind. Spots placed by hand are only kept off figures: a spot behind a roof's
  // ridge is meant to be on it.
  bool SeemsPerched(const ObjectKind& kind, const Spot& spot);

private:
  struct Screen {
    const Prop* prop;
    Rect bounds;
    Affine toPicture;
  };

  const std::vector<Vec2>& Samples(const ObjectKind& kind);

  std::vector<Screen> _screens;  // In drawing order.
  std::vector<Screen> _figures;
  std::map<const ObjectKind*, std::vector<Vec2>> _samples;
  std::map<std::pair<const ObjectKind*, const Spot*>, float> _shares;
  std::map<std::pair<const ObjectKind*, const Spot*>, bool> _perches;
};

}  // namespace magpie::bake
