// Decides where there is room for filler: on the right ground, clear of what was placed by hand and not too
// close to other filler.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "bake/worlds/world.h"

namespace magpie::bake {

class Clearance {
public:
  // Takes all that is in the world now as placed by hand. The world's ground must outlive it.
  explicit Clearance(const World& world);

  bool IsOn(Vec2 point, std::span<const std::string> surfaces) const;
  // Reserves the room for one piece of filler standing at `at`, if it is free. `spacing` is in widths.
  bool Claim(Vec2 at, std::span<const Prop> props, std::span<const std::string> surfaces, float spacing);

private:
  struct Filler {
    Vec2 at;
    Rect bounds;
  };

  const Ground& _ground;
  std::vector<Rect> _reserved;
  std::vector<Filler> _filler;
};

}  // namespace magpie::bake
