// Which controller plays which type of level.
#pragma once

#include <memory>

namespace magpie {

class BaseLevelController;
class LevelManager;

// Null for a number that is no level type.
std::shared_ptr<BaseLevelController> CreateLevelController(int abLevelId, int levelId, int levelType,
                                                           LevelManager& levelManager);

}  // namespace magpie
