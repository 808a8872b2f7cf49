// How many of one object a map asks for.
#pragma once

namespace magpie {

struct LevelObjectRequirementData {
  int ObjectId = 0;
  int Number = 0;

  bool operator==(const LevelObjectRequirementData&) const = default;
};

}  // namespace magpie
