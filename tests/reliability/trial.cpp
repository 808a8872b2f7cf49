/*
 * Gives a test a player who is well into the game, by writing finds, completed maps, story points
 * and rewards straight into the running game's data and then restarting it.
 */
#include "reliability/trial.h"

#include <array>

#include "engine/assets/asset_store.h"
#include "foundation/constants/level_type.h"
#include "foundation/utils/level_extension.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "player_state/layouts/scriptable_level_data.h"

namespace magpie {
namespace {

constexpr std::array FINDS_BY_MAP{17, 22, 47, 97, 170};

// The finds are made area by area, as a player's are.
std::shared_ptr<PlayerProgressData> ProgressAfter(int finds, int mapId) {
  const auto layout = AssetStore::Current().Get<ScriptableLevelData>(
      LevelExtension::GetLevelScriptableKey(LevelType::CLASSIC, mapId, 0));
  auto progress = layout->ToPlayerProgressData();
  for (const auto& [areaId, area] : layout->bounders) {
    for (const LevelObjectData& target : progress->TargetObjects.Values()) {
      // The count goes down only for a target inside the area, because && stops early. With 17,
      // the first 17 such targets are collected and the rest stay.
      if (area.ToRect().Contains(target.Position) && finds-- > 0)
        progress->OnCollectObject(target.IdOnMap, target.Position);
    }
  }
  return progress;
}

}  // namespace

void Trial::StartAdvanced() {
  // ProgressAfter() needs the current AssetStore, so the game must be up before any progress is
  // made.
  WaitForScreen("screen_splash_art");
  DataManager& data = Data();
  data.Tracking.SetTutorialStepId(TutorialManager::BOOSTER_STEP);
  for (int mapId = 1; const int finds : FINDS_BY_MAP) {
    data.Level.Level = mapId;
    // Maps 1 to 4 count as completed, and the fifth stays open as the current level.
    if (mapId < std::ssize(FINDS_BY_MAP)) data.Level.CompletedLevel.push_back(mapId);
    data.Level.StoryPointData[mapId] = {.LevelId = mapId, .ClassicPoint = 2, .MatchPoint = 2};
    data.Level.LevelClassicProgresses[mapId] = ProgressAfter(finds, mapId);
    ++mapId;
  }
  data.AddRewards({Resource::Coins(500), Resource::Item(ItemType::FIND, 3),
                   Resource::Item(ItemType::COMPASS, 2), Resource::Item(ItemType::MAGNET, 2)});
  Restart();
}

}  // namespace magpie
