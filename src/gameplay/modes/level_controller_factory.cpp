/*
 * Turns a level type into the controller that plays it, handing the same four constructor
 * arguments to whichever class is chosen.
 */
#include "gameplay/modes/level_controller_factory.h"

#include "foundation/constants/level_type.h"
#include "gameplay/modes/level_black_white_controller.h"
#include "gameplay/modes/level_bonus_coin_controller.h"
#include "gameplay/modes/level_challenge_controller.h"
#include "gameplay/modes/level_classic_controller.h"
#include "gameplay/modes/level_event_daily_controller.h"
#include "gameplay/modes/level_event_zereve_controller.h"
#include "gameplay/modes/level_match_controller.h"

namespace magpie {

std::shared_ptr<BaseLevelController> CreateLevelController(int abLevelId, int levelId, int levelType,
                                                           LevelManager& levelManager) {
  // The type_identity argument carries no data; it only lets the call name the class to build.
  // Each result converts to the base pointer on return, so a new mode needs a constructor with
  // these four parameters and a case below.
  const auto make = [&]<class Controller>(std::type_identity<Controller>) {
    return std::make_shared<Controller>(abLevelId, levelId, levelType, levelManager);
  };
  switch (levelType) {
    case LevelType::CLASSIC:
      return make(std::type_identity<LevelClassicController>());
    case LevelType::MATCH:
      return make(std::type_identity<LevelMatchController>());
    case LevelType::BONUS_COIN:
      return make(std::type_identity<LevelBonusCoinController>());
    case LevelType::EVENT_BLACK_WHITE:
      return make(std::type_identity<LevelBlackWhiteController>());
    case LevelType::EVENT_DAILY:
      return make(std::type_identity<LevelEventDailyController>());
    case LevelType::EVENT_ZEREVE:
      return make(std::type_identity<LevelEventZereveController>());
    // Challenges cover several type numbers, so they are recognised by a test instead of a case. A
    // number that fails it as well gives null, which the caller has to handle.
    default:
      return LevelType::IsChallenge(levelType) ? make(std::type_identity<LevelChallengeController>())
                                               : nullptr;
  }
}

}  // namespace magpie
