// What a level file asks for: which kinds a layout hides, how many, where and how well.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/levels/object_kinds.h"

namespace magpie::bake {

// Which layout a level is.
struct LevelId {
  int type = 0;  // A LevelType.
  int map = 0;
  int variant = 0;
  std::optional<int> onlyArea;  // Of the world, for a layout that keeps to one.

  // "story:1", or "story:1:2" for a variant.
  std::string Name() const;
  std::string LayoutKey() const;
  // Whether its four areas open one after the other.
  bool HasAreas() const;
};

struct LevelPlan : LevelId {
  struct Wish {
    const ObjectKind* kind = nullptr;
    std::string spot;  // The name of its hiding place; empty leaves the choice to the bake.
  };
  // The targets of one of the layout's areas.
  struct Part {
    std::optional<int> area;  // Of the world; none means all four.
    float hardness = 2;
    std::vector<Wish> wishes;  // One a target.
    std::string where;

    Rect Bounds() const { return area ? AreaRect(*area) : AllAreasRect(); }
  };

  std::string seed;
  std::vector<Part> parts;
  std::string where;
};

// The levels of content/levels/<world>.xml. One that cannot be read is reported to the job and left out.
std::vector<LevelPlan> ReadLevelPlans(Job& job, const ObjectKinds& kinds, int world);
// Only which levels they are.
std::vector<LevelId> ReadLevelIds(Job& job, int world);

}  // namespace magpie::bake
