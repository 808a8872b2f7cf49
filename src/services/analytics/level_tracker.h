// The statistics of one play of a level. It decides which event a level type sends, and measures the play
// time and the time between two finds on the device's clock. Nothing of it is saved.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "foundation/constants/booster_type.h"
#include "services/analytics/level_status.h"

namespace magpie {

class LevelTracker {
public:
  // Starts both measurements.
  void StartPlayGame();
  void SetLevel(int newLevelId, int newLevelType);
  void SetAreaId(int newMapId, int newAreaId);
  void SetStatus(int newStatus) { status = newStatus; }

  // Sends the level type's event. Only story levels report LevelStatus::OPEN_MAP.
  void TrackLevel(int newLevelId, int newLevelType, int newStatus);
  // Counts a found object, and reports it in story, daily and challenge levels.
  void TrackCollectItem(int inLevelId, int inLevelType, int inMapId, int inAreaId, int idOnMap,
                        Vec2 originPosition);
  void TrackBoosterNumber(BoosterType boosterType);

  void SendClassicLevel();
  void SendEventLevel();
  void SendChallengeLevel();

  int levelId = 0;
  int levelType = 0;
  int mapId = 0;
  int areaId = 0;
  int playId = 0;
  // Seconds from the start to the last level event; 0 for a level that was left before it started.
  int playTime = 0;
  int status = 0;
  int magnifierNumber = 0;
  int magnetNumber = 0;
  int compassNumber = 0;
  int itemNumber = 0;

private:
  void MeasurePlayTime();

  DateTime _startPlay;
  DateTime _lastCollectObject;
};

}  // namespace magpie
