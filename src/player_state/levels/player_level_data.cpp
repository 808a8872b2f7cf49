/*
 * Moves the player's record on as levels are won and stores it whole under one key. Wins on the
 * story and black-white levels start a task that changes the record and saves once its table is
 * there, while the other wins save before they return. The progress getters for story and match
 * maps share ProgressToPlay and hand out the very object that the record holds, so finds made on
 * it go into the next save.
 */
#include "player_state/levels/player_level_data.h"

#include <algorithm>

#include "foundation/constants/level_type.h"
#include "foundation/loading/game_loader.h"
#include "foundation/utils/level_extension.h"
#include "player_state/layouts/scriptable_level_data.h"
#include "player_state/require_table.h"
#include "player_state/saturating.h"
#include "player_state/save/record_store.h"
#include "player_state/tables/level_challenge_group_data.h"
#include "player_state/tables/level_data.h"

namespace magpie {
namespace {

int TotalTargets(const PlayerLevelData::Progresses& progresses, int mapId) {
  const auto* saved = progresses.TryGet(mapId);
  return saved ? (*saved)->GetTotalTargetNumber() : 0;
}

// 0 means either that all is found or that the map has no saved progress; the total tells the two
// apart.
int RemainingTargets(const PlayerLevelData::Progresses& progresses, int mapId) {
  const auto* saved = progresses.TryGet(mapId);
  return saved ? (*saved)->RemainTargetNumber() : 0;
}

std::shared_ptr<PlayerProgressData> ProgressToPlay(PlayerLevelData::Progresses& progresses, int mapId,
                                                   const ScriptableLevelData* layout) {
  if (const auto* saved = progresses.TryGet(mapId)) {
    (*saved)->Refresh();
    if ((*saved)->IsValid()) {
      return *saved;
    }
  }
  if (!layout) {
    return nullptr;
  }
  // The fresh progress replaces the finished one in the record. Without a layout the code does not
  // get here, and the old one stays in the map.
  return progresses[mapId] = layout->ToPlayerProgressData();
}

}  // namespace

PlayerLevelData PlayerLevelData::Load() {
  return RecordStore::Load<PlayerLevelData>(KEY_DATA);
}

void PlayerLevelData::Save() const {
  RecordStore::Save(KEY_DATA, *this);
}

void PlayerLevelData::OnPlayEventDaily() {
  EventDailyData.OnPlay();
  Save();
}

void PlayerLevelData::OnCompletedLevel(int levelType, int levelId, int abLevelId) {
  if (levelType == LevelType::CLASSIC) {
    // Returns without the save below, because the task saves by itself after its last change.
    CompleteStoryLevel(levelId, abLevelId).Forget();
    return;
  }
  if (levelType == LevelType::MATCH) {
    GetOrCreateStoryData(levelId).AddMatchPoint();
  }
  Save();
}

bool PlayerLevelData::HasCompleted(int levelId) const {
  return std::ranges::find(CompletedLevel, levelId) != CompletedLevel.end();
}

// The point and the completion are recorded before the wait, so HasCompleted already answers true
// while the table loads. A replay earns another point but no second entry in CompletedLevel.
Task<> PlayerLevelData::CompleteStoryLevel(int levelId, int abLevelId) {
  GetOrCreateStoryData(levelId).AddClassicPoint();
  if (!HasCompleted(levelId)) {
    CompletedLevel.push_back(levelId);
  }
  if (levelId >= Level) {
    // Worked out before the wait, so two calls that wait together at level 5 both set 6 and do not
    // skip to 7. It counts from Level, not from levelId, so a win never opens more than one level.
    const int next = SaturatingAdd(Level, 1);
    const auto levels = co_await RequireTable<LevelData>();
    if (levels->GetLevel(LevelType::CLASSIC, next, abLevelId)) {
      Level = next;
    }
  }
  Save();
}

Task<bool> PlayerLevelData::RecordInterruptedCompletion(int abLevelId) {
  const auto levels = co_await GameLoader::Load<LevelData>();
  const LevelData::LevelEntry* row =
      levels ? levels->GetLevel(LevelType::CLASSIC, Level, abLevelId) : nullptr;
  // A total above 0 rules out a map never played, which also has 0 remaining. HasCompleted stops
  // the last story level, where Level can no longer rise, from earning a point at every call.
  // During play the same state holds between the last find and the win, and a call then would
  // count that win twice.
  if (!row || HasCompleted(Level) || GetTotalClassicTargetNumber(row->mapId) <= 0 ||
      GetRemainClassicTargetNumber(row->mapId) > 0) {
    co_return false;
  }
  co_await CompleteStoryLevel(Level, abLevelId);
  co_return true;
}

void PlayerLevelData::OnCompletedBlackWhiteLevel(int levelId) {
  AdvanceBlackWhiteLevel(levelId).Forget();
}

Task<> PlayerLevelData::AdvanceBlackWhiteLevel(int levelId) {
  const auto levels = co_await RequireTable<LevelData>();
  const int next = SaturatingAdd(levelId, 1);
  // The step starts from the level just won, not from the stored one. If the last row is level 20,
  // winning it looks for 21, finds none and stores 1.
  EventBlackWhiteData.Level = levels->GetLevel(LevelType::EVENT_BLACK_WHITE, next, 0) ? next : 1;
  Save();
}

void PlayerLevelData::OnCompletedChallengeLevel(int levelId, int groupId) {
  if (groupId < 0) {
    return;
  }
  if (PlayerChallengeData* group = ChallengeData.TryGet(groupId); !group) {
    ChallengeData[groupId] = {levelId, groupId};
  } else if (group->Level == levelId) {
    group->Level = SaturatingAdd(levelId, 1);
  }
  Save();
}

Task<> PlayerLevelData::SetupLevelChallenge(int group) {
  const auto groups = co_await RequireTable<LevelChallengeGroupData>();
  const std::vector<int>* levelIds = groups->GetLevelsInGroup(group);
  if (!levelIds) {
    co_return;
  }
  // The search needs the group's ids in ascending order. With ids 4, 5 and 6, a saved 7, reached
  // by winning the last, is not found and the group restarts at 4. A group without levels gets 0.
  int level = levelIds->empty() ? 0 : levelIds->front();
  const PlayerChallengeData* saved = ChallengeData.TryGet(group);
  if (saved && std::ranges::binary_search(*levelIds, saved->Level)) {
    level = saved->Level;
  }
  ChallengeData[group] = {level, group};
  Save();
}

Task<> PlayerLevelData::InitializeEvent() {
  EventDailyData.Initialize();
  co_await EventZereveData.Initialize();
  // Saving after the wait stores the changes to both events together.
  Save();
}

PlayerStoryData& PlayerLevelData::GetOrCreateStoryData(int levelId) {
  // An entry that exists keeps its points; the new value is used only for a level seen for the
  // first time.
  return StoryPointData.try_emplace(levelId, PlayerStoryData{.LevelId = levelId}).first->second;
}

int PlayerLevelData::GetTotalClassicTargetNumber(int mapId) const {
  return TotalTargets(LevelClassicProgresses, mapId);
}

int PlayerLevelData::GetRemainClassicTargetNumber(int mapId) const {
  return RemainingTargets(LevelClassicProgresses, mapId);
}

int PlayerLevelData::GetTotalMatchTargetNumber(int mapId) const {
  return TotalTargets(LevelMatchProgresses, mapId);
}

int PlayerLevelData::GetRemainMatchTargetNumber(int mapId) const {
  return RemainingTargets(LevelMatchProgresses, mapId);
}

std::shared_ptr<PlayerProgressData> PlayerLevelData::GetClassicPlayerProrgess(
    int mapId, const ScriptableLevelData* originData) {
  return ProgressToPlay(LevelClassicProgresses, mapId, originData);
}

std::shared_ptr<PlayerProgressData> PlayerLevelData::GetMatchPlayerProrgess(
    int mapId, const ScriptableLevelData* originData) {
  return ProgressToPlay(LevelMatchProgresses, mapId, originData);
}

// The bounds are taken by value, so the task has its own copy after the wait for the layout.
Task<std::shared_ptr<PlayerProgressData>> PlayerLevelData::GetZereveLevelProrgess(int levelType, int mapId,
                                                                                  Rect bounds) {
  const auto layout = co_await GameLoader::Load<ScriptableLevelData>(
      LevelExtension::GetLevelScriptableKey(levelType, mapId, 0), true);
  co_return layout ? layout->ToPlayerZereveProgressData(bounds) : nullptr;
}

}  // namespace magpie
