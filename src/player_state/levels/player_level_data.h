// The saved record of the player's way through the levels: the story, the objects found on story and match
// maps, the challenge groups and the three events. Its tasks wait for tables and layouts, and rely on the
// record outliving them, as DataManager's does.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/task.h"
#include "foundation/utils/ordered_map.h"
#include "player_state/events/player_event_bw_data.h"
#include "player_state/events/player_event_daily_data.h"
#include "player_state/events/player_event_zereve_data.h"
#include "player_state/levels/player_challenge_data.h"
#include "player_state/levels/player_story_data.h"
#include "player_state/progress/player_progress_data.h"

namespace magpie {

class ScriptableLevelData;

class PlayerLevelData {
public:
  using Progresses = OrderedMap<int, std::shared_ptr<PlayerProgressData>>;  // By map id; never null.

  static PlayerLevelData Load();
  void Save() const;

  // Each of these saves. Those that need a table finish by themselves once it is there, and log an error if
  // it is missing.
  void OnPlayEventDaily();
  // A story level earns a classic point and, if it is the furthest, opens the next one when there is one. A
  // match level earns a match point.
  void OnCompletedLevel(int levelType, int levelId, int abLevelId);
  // Moves on to the next level, or to the first after the last.
  void OnCompletedBlackWhiteLevel(int levelId);
  // Moves the group on only from its current level.
  void OnCompletedChallengeLevel(int levelId, int groupId);
  // Keeps the group's level if the table still has it, and otherwise goes back to the group's first.
  Task<> SetupLevelChallenge(int group);
  // Rolls the daily and the weekly event over.
  Task<> InitializeEvent();

  // Completes the furthest story level if its last target was found but play ended before the win. For
  // whenever no level is being played; answers whether there was such a level.
  Task<bool> RecordInterruptedCompletion(int abLevelId);

  // A new entry waits for the next save.
  PlayerStoryData& GetOrCreateStoryData(int levelId);

  // 0 for a map without saved progress.
  int GetTotalClassicTargetNumber(int mapId) const;
  int GetRemainClassicTargetNumber(int mapId) const;
  int GetTotalMatchTargetNumber(int mapId) const;
  int GetRemainMatchTargetNumber(int mapId) const;

  // The map's saved progress while it has targets left. Otherwise a fresh one from the layout, which is kept
  // for the next save; null without a layout.
  std::shared_ptr<PlayerProgressData> GetClassicPlayerProrgess(int mapId,
                                                               const ScriptableLevelData* originData);
  std::shared_ptr<PlayerProgressData> GetMatchPlayerProrgess(int mapId,
                                                             const ScriptableLevelData* originData);
  // A fresh progress of the targets inside the bounds, which is not kept; null when the layout does not load.
  static Task<std::shared_ptr<PlayerProgressData>> GetZereveLevelProrgess(int levelType, int mapId,
                                                                          Rect bounds);

  int Level = 1;  // The furthest story level reached; those above it are locked.
  Progresses LevelClassicProgresses;
  std::vector<int> CompletedLevel;  // Story levels in the order of their first completion.
  PlayerEventBWData EventBlackWhiteData;
  PlayerEventDailyData EventDailyData;
  PlayerEventZereveData EventZereveData;
  Progresses LevelMatchProgresses;
  OrderedMap<int, PlayerChallengeData> ChallengeData;  // By group id.
  OrderedMap<int, PlayerStoryData> StoryPointData;     // By story level id.

private:
  static constexpr std::string_view KEY_DATA = "PlayerLevelData";

  bool HasCompleted(int levelId) const;
  Task<> CompleteStoryLevel(int levelId, int abLevelId);
  Task<> AdvanceBlackWhiteLevel(int levelId);
};

}  // namespace magpie
