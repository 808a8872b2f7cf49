/*
 * Follows one play from its start to its result. StartPlayGame sets the two moments that times are
 * measured from, finds and boosters raise the counters, and TrackLevel stores the result and picks
 * the event. The senders refresh playTime and then pass the whole tracker to FirebaseTracker.
 * Nothing here sets the counters back to zero, StartPlayGame included.
 */
#include "services/analytics/level_tracker.h"

#include <limits>

#include "foundation/constants/level_type.h"
#include "foundation/instances/singleton.h"
#include "foundation/localization/localization_utils.h"
#include "player_state/data_manager.h"
#include "player_state/time_manager.h"
#include "services/analytics/firebase_tracker.h"

namespace magpie {
namespace {

DateTime Now() {
  return Singleton::Of<TimeManager>().Time();
}

int DailyPlayId() {
  return Singleton::Of<DataManager>().Level.EventDailyData.PlayId;
}

// Whole units since the moment: 0 for one that was never set, and within an int wherever the clock jumps.
template <class Unit>
int Since(DateTime moment) {
  // A default DateTime marks a moment that was never set.
  if (moment == DateTime()) return 0;
  // The cast drops the fraction: 1,999 ms are 1 s.
  const std::int64_t elapsed = std::chrono::duration_cast<Unit>(Now() - moment).count();
  // Clamped in 64 bits before the narrowing. A clock set back gives 0, and milliseconds reach the
  // upper bound after about 24.8 days.
  return static_cast<int>(std::clamp<std::int64_t>(elapsed, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void LevelTracker::StartPlayGame() {
  _startPlay = _lastCollectObject = Now();
}

void LevelTracker::SetLevel(int newLevelId, int newLevelType) {
  levelId = newLevelId;
  levelType = newLevelType;
  // Other level types leave playId as it was.
  if (levelType == LevelType::EVENT_DAILY) playId = DailyPlayId();
}

void LevelTracker::SetAreaId(int newMapId, int newAreaId) {
  mapId = newMapId;
  areaId = newAreaId;
}

// The level and the status are stored first because the senders pass this object on. The map and
// the area stay as SetAreaId left them.
void LevelTracker::TrackLevel(int newLevelId, int newLevelType, int newStatus) {
  SetLevel(newLevelId, newLevelType);
  SetStatus(newStatus);
  if (LevelType::IsStory(levelType)) SendClassicLevel();
  if (status == LevelStatus::OPEN_MAP) return;
  if (LevelType::IsEvent(levelType)) SendEventLevel();
  if (LevelType::IsChallenge(levelType)) SendChallengeLevel();
}

void LevelTracker::TrackCollectItem(int inLevelId, int inLevelType, int inMapId, int inAreaId, int idOnMap,
                                    Vec2 originPosition) {
  // Counted before the type is looked at, so finds that send no event count too.
  ++itemNumber;
  // Must be read before the moment is moved on. Finds at 4 s and 6.5 s after the start give 4000
  // and 2500.
  const int elapsed = Since<std::chrono::milliseconds>(_lastCollectObject);
  _lastCollectObject = Now();

  if (LevelType::IsChallenge(inLevelType)) {
    FirebaseTracker::LogCollectChallengeItem(LocalizationUtils::GetTrackingModeName(inLevelType), inLevelId,
                                             idOnMap, originPosition, elapsed);
  } else if (inLevelType == LevelType::EVENT_DAILY) {
    // The play id is read afresh, so this doesn't depend on SetLevel.
    FirebaseTracker::LogCollectEventItem(std::to_string(DailyPlayId()),
                                         LocalizationUtils::GetTrackingModeName(inLevelType), inLevelId,
                                         idOnMap, originPosition, elapsed);
  } else if (inLevelType == LevelType::CLASSIC) {
    FirebaseTracker::LogCollectItem(inMapId, inAreaId, idOnMap, originPosition, elapsed);
  }
}

void LevelTracker::TrackBoosterNumber(BoosterType boosterType) {
  // Other booster types are not counted.
  if (boosterType == BoosterType::FIND) ++magnifierNumber;
  if (boosterType == BoosterType::COMPASS) ++compassNumber;
  if (boosterType == BoosterType::MAGNET) ++magnetNumber;
}

void LevelTracker::SendClassicLevel() {
  MeasurePlayTime();
  FirebaseTracker::LogClassicPlay(*this);
}

void LevelTracker::SendEventLevel() {
  MeasurePlayTime();
  FirebaseTracker::LogEventPlay(*this);
}

void LevelTracker::SendChallengeLevel() {
  MeasurePlayTime();
  FirebaseTracker::LogChallengePlay(*this);
}

void LevelTracker::MeasurePlayTime() {
  // Measured anew at each send, so a later event of the same play carries the longer time.
  playTime = Since<std::chrono::seconds>(_startPlay);
}

}  // namespace magpie
