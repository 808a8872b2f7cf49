// The rules of LevelExtension that read the running game. They stand apart because the bake links the others.
#include "foundation/constants/level_type.h"
#include "foundation/instances/singleton.h"
#include "foundation/loading/game_loader.h"
#include "foundation/utils/level_extension.h"
#include "player_state/data_manager.h"
#include "player_state/tables/level_data.h"

namespace magpie {

int LevelExtension::GetDailyStage(int levelId) {
  return levelId - GetDailyLevelId(0, Singleton::Of<DataManager>().Level.EventDailyData.Level);
}

Task<int> LevelExtension::GetClassicMapId(int levelId, int abLevelId) {
  const auto levels = co_await GameLoader::Load<LevelData>();
  const LevelData::LevelEntry* level =
      levels ? levels->GetLevel(LevelType::CLASSIC, levelId, abLevelId) : nullptr;
  co_return level ? level->mapId : 0;
}

}  // namespace magpie
