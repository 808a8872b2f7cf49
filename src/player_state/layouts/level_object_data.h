// One object placed on a map, as layouts and saved progress hold it.
#pragma once

#include "engine/core/math.h"

namespace magpie {

struct LevelObjectType {
  static constexpr int HIDDEN_TARGET_OBJECT = 1;
  static constexpr int ENVIRONMENT_OBJECT = 2;
  static constexpr int DISPLAY_TARGET_OBJECT = 3;
};

struct LevelObjectData {
  LevelObjectData() = default;
  LevelObjectData(int objectId, int idOnMap, int objectType, Vec2 position, int sortingOrder)
      : ObjectId(objectId),
        ObjectType(objectType),
        Position(position),
        IdOnMap(idOnMap),
        SortingOrder(sortingOrder) {}

  // Scenery, which is never looked for.
  bool IsEnvironment() const { return ObjectType == LevelObjectType::ENVIRONMENT_OBJECT; }

  bool operator==(const LevelObjectData&) const = default;

  int ObjectId = 0;
  int ObjectType = 0;  // A LevelObjectType, or the number of the design type Custom.
  Vec2 Position{0};    // World units.
  int IdOnMap = 0;
  int SortingOrder = 0;
};

}  // namespace magpie
