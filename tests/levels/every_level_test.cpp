// The bot wins every row of the level table by taps and drags, and within its time where it has one.
#include "foundation/constants/level_type.h"
#include "foundation/loading/game_loader.h"
#include "foundation/utils/level_extension.h"
#include "player_state/tables/level_data.h"
#include "services/remote_config/remote_config_manager.h"
#include "support/level_journey.h"

namespace magpie {
namespace {

// The rows are dealt out to this many tests, which run side by side.
constexpr int SHARES = 12;

class EveryLevel : public LevelJourney, public testing::WithParamInterface<int> {
protected:
  void Win(const LevelData::LevelEntry& row, int type) {
    SCOPED_TRACE(fmt::format("type {}, level {}, variant {}", type, row.levelId, row.abLevelId));
    Singleton::Of<RemoteConfigManager>().CheatAbLevelId(row.abLevelId);
    Data().Level.EventDailyData.Level = (row.levelId - 1) / LevelExtension::MAX_EVENT_DAILY_STAGE + 1;
    Data().Level.EventDailyData.StarNumber = PlayerEventDailyData::MAX_STARS;
    Play(type, row.levelId);
    for (Player().Win(); Manager().HasNextArea(); Player().Win()) {
      PressGuarded("btnPlay");
      WaitForDialog("modal_zereve_area");
    }
    EXPECT_EQ(Level().remaining, 0);
    if (type == LevelType::MATCH) ForgiveMatchNotice();
    PressGuarded(type == LevelType::EVENT_DAILY ? "buttonContinue" : "btnClose");
    WaitForHome();
  }
};

TEST_P(EveryLevel, CanBeWon) {
  StartFirstLevel();
  RemoveAdverts();
  int index = 0;
  for (const auto& [type, group] : GameLoader::GetCsv<LevelData>()->data) {
    for (const auto& [key, row] : group.levels) {
      // A daily run plays the day's other stages as well.
      const bool isLaterStage =
          type == LevelType::EVENT_DAILY && (row.levelId - 1) % LevelExtension::MAX_EVENT_DAILY_STAGE != 0;
      if (!isLaterStage && index++ % SHARES == GetParam()) Win(row, type);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::Range(0, SHARES));

}  // namespace
}  // namespace magpie
