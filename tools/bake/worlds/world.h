// A world as its files describe it, with every group expanded and all filler strewn. It points into the
// PictureLibrary that it was read with.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bake/worlds/ground/ground.h"
#include "bake/worlds/picture.h"
#include "bake/worlds/world_frame.h"

namespace magpie::bake {

// Where something comes in the drawing; the smaller is drawn first.
struct Depth {
  enum class Layer { Mark, Flat, Shadow, Standing };

  Layer layer = Layer::Standing;
  float nearness = 0;  // The height of the standing point, negated.
  int sequence = 0;    // In the order written.

  auto operator<=>(const Depth&) const = default;
};

// One picture in the world.
struct Prop {
  const Picture* picture = nullptr;
  Affine transform;
  Depth depth;
  bool offersCover = false;  // It stands on the ground, and targets may hide round it.
  std::string where;         // The file and line that placed it.
  bool isFigure = false;     // Alive, moving or burning: a target that touched it would seem stuck to it.
  int sortingOrder = 0;

  Rect Bounds() const { return transform.Bounds(picture->Bounds()); }
  // Neither a shadow nor a mark on the ground.
  bool IsSolid() const { return depth.layer == Depth::Layer::Flat || depth.layer == Depth::Layer::Standing; }
};

// A hiding place.
struct Spot {
  enum class Origin { ByHand, ByProp, OpenGround };

  static constexpr float USUAL_MAX_SIZE = 1.6f;

  Vec2 at{0};  // Of a target's bottom centre.
  Depth depth;
  std::vector<std::string> tags;
  float maxSize = USUAL_MAX_SIZE;
  std::optional<float> hardness;
  std::string name;
  Origin origin = Origin::ByHand;
  // The nearness of the picture that it was written on as a child, which it is meant to be on.
  std::optional<float> carrier;
  int sortingOrder = 0;  // Of a target here; the order below it is free for its highlight.

  bool IsByHand() const { return origin == Origin::ByHand; }
};

struct World {
  // The ground, its marks and all shadows have this sorting order, and everything else lies between it and 0.
  static constexpr int GROUND_ORDER = -30000;
  static constexpr int TARGET_SHADOW_ORDER = GROUND_ORDER + 1;

  int id = 0;
  Ground ground;
  std::vector<Prop> props;  // In drawing order.
  std::vector<Spot> spots;  // In drawing order.
  // By the name of a figure's picture: the names of the pictures that it wears or carries, which a player
  // would take for a target of theirs.
  std::map<std::string, std::set<std::string>> figures;
  Vec2 focus = FIRST_AREA_CENTER;
  std::array<Vec2, AREA_COUNT> areaFocus{};
};

}  // namespace magpie::bake
