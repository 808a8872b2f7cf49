// A designer's choices for one object of a layout: what it is, where it stands and what covers it.
#pragma once

#include "engine/core/math.h"

namespace magpie {

enum class ObjectType {
  HiddenTarget = 1,   // A target that scenery may cover.
  Environment = 2,    // Scenery.
  DisplayTarget = 3,  // A target in front of everything.
  Custom = 4,         // A target with a sorting order of its own.
};

constexpr int SortingOrderOf(ObjectType type, int customOrder) {
  constexpr int HIDDEN_TARGET_ORDER = 1;
  constexpr int DISPLAY_TARGET_ORDER = 1000;
  switch (type) {
    case ObjectType::HiddenTarget:
      return HIDDEN_TARGET_ORDER;
    case ObjectType::DisplayTarget:
      return DISPLAY_TARGET_ORDER;
    case ObjectType::Custom:
      return customOrder;
    default:
      return 0;
  }
}

struct DesignedObject {
  int objectId = 0;
  ObjectType type = ObjectType::DisplayTarget;
  Vec2 position{0};      // World units.
  int sortingOrder = 0;  // Counts only for Custom.
};

}  // namespace magpie
