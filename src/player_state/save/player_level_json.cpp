/*
 * Converts the level record to its saved shape and back. On the way out, maps are flattened to
 * lists of their values and the keys are dropped. On the way in, each key is taken from the
 * element itself, and the numbers are then brought into range before the record is handed over.
 */
#include "player_state/save/player_level_json.h"

#include <algorithm>

#include "foundation/utils/collection_extension.h"

namespace magpie {
namespace {

// The map's key is not written, so a progress must carry the same MapId as the key it is held
// under, or it comes back under another. Each pointer is followed, so none may be null.
std::vector<PlayerProgressJson> ToList(const PlayerLevelData::Progresses& progresses) {
  std::vector<PlayerProgressJson> list;
  list.reserve(progresses.size());
  for (const auto& [mapId, progress] : progresses) {
    list.push_back(PlayerProgressJson::ToFireStore(*progress));
  }
  return list;
}

PlayerLevelData::Progresses ByMapId(const std::vector<PlayerProgressJson>& list) {
  PlayerLevelData::Progresses progresses;
  for (const PlayerProgressJson& shape : list) {
    CollectionExtension::AddWithLog(progresses, shape.MapId,
                                    std::make_shared<PlayerProgressData>(shape.FromFireStore()));
  }
  return progresses;
}

// Level ids are computed from these numbers, and a story level below 1 would lock every map.
void BringIntoRange(PlayerLevelData& record) {
  // There is no upper limit here: a saved -3 becomes 1, but a high level stays.
  record.Level = std::max(record.Level, 1);
  record.EventBlackWhiteData.Level = std::max(record.EventBlackWhiteData.Level, 1);

  PlayerEventDailyData& daily = record.EventDailyData;
  // Unlike the other levels, the daily one may be 0.
  daily.Level = std::clamp(daily.Level, 0, PlayerEventDailyData::MAX_LEVEL);
  daily.StarNumber = std::clamp(daily.StarNumber, 0, PlayerEventDailyData::MAX_STARS);

  PlayerEventZereveData& weekly = record.EventZereveData;
  weekly.Level = std::max(weekly.Level, 1);
  weekly.Progress = std::clamp(weekly.Progress, 0, PlayerEventZereveData::MAX_PROGRESS);
  weekly.Season = std::max(weekly.Season, 0);
}

}  // namespace

PlayerLevelJson PlayerLevelJson::ToFireStore(const PlayerLevelData& record) {
  return {
      .Level = record.Level,
      .LevelClassicProgresses = ToList(record.LevelClassicProgresses),
      .CompletedLevel = record.CompletedLevel,
      .EventBlackWhiteData = record.EventBlackWhiteData,
      .EventDailyData = record.EventDailyData,
      .EventZereveData = record.EventZereveData,
      .LevelMatchProgresses = ToList(record.LevelMatchProgresses),
      .ChallengeLevels = record.ChallengeData.Values(),
      .StoryPointData = record.StoryPointData.Values(),
  };
}

// Challenge groups are keyed by GroupId and story points by LevelId, matching the fields saved in
// each element.
PlayerLevelData PlayerLevelJson::FromFireStore() const {
  PlayerLevelData record;
  record.Level = Level;
  record.LevelClassicProgresses = ByMapId(LevelClassicProgresses);
  record.CompletedLevel = CompletedLevel;
  record.EventBlackWhiteData = EventBlackWhiteData;
  record.EventDailyData = EventDailyData;
  record.EventZereveData = EventZereveData;
  record.LevelMatchProgresses = ByMapId(LevelMatchProgresses);
  for (const PlayerChallengeData& group : ChallengeLevels) {
    CollectionExtension::AddWithLog(record.ChallengeData, group.GroupId, group);
  }
  for (const PlayerStoryData& points : StoryPointData) {
    CollectionExtension::AddWithLog(record.StoryPointData, points.LevelId, points);
  }
  // This has to follow the assignments, which would otherwise put the unchecked numbers back.
  BringIntoRange(record);
  return record;
}

}  // namespace magpie
