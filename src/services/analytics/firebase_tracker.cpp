/*
 * Turns game facts into analytics events. Each logging method picks an event name and builds its
 * parameters, with shared helpers for play, item and resource events, and all of them end in
 * LogEvent, the one place that reaches the analytics port. LogEvent checks the switch, so while
 * tracking is disabled the methods still build their parameters but send nothing. Absent text
 * travels as a null parameter, so an event keeps the same keys whatever the caller knows.
 */
#include "services/analytics/firebase_tracker.h"

#include "engine/ports/adverts.h"
#include "engine/ports/port.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/utils/k_log.h"
#include "services/analytics/firebase_event_name.h"
#include "services/analytics/firebase_param_name.h"
#include "services/analytics/level_tracker.h"
#include "services/analytics/tracking_switch.h"

namespace magpie {
namespace {

using EventName = FirebaseEventName;
using Name = FirebaseParamName;
using Parameter = Analytics::Parameter;
using Parameters = std::vector<Parameter>;
using Text = FirebaseTracker::Text;

// A type of its own names this tracker's switch. LogEvent and DisableTracking must both ask
// AppLocal for it, or turning tracking off would not reach the check.
struct AnalyticsSwitch : TrackingSwitch {};

Parameter Integer(std::string_view name, int value) {
  return {name, std::int64_t{value}};
}

// Copies the text into a string of its own, so a caller may pass a temporary. Missing text becomes
// a null value and the parameter still stays in the list.
Parameter Words(std::string_view name, Text value) {
  return value ? Parameter{name, std::string(*value)} : Parameter{name, nullptr};
}

// Words copies the name, so it need not outlive this call. An unknown level type throws here,
// while the parameters are being built and before LogEvent's guard is entered.
Parameter ModeName(const LevelTracker& level) {
  return Words(Name::NAME, LocalizationUtils::GetTrackingModeName(level.levelType));
}

// Takes the caller's list by value and adds the booster and item counts behind it, so each mode
// supplies only what differs.
void LogPlay(std::string_view eventName, Parameters parameters, const LevelTracker& level) {
  parameters.insert(
      parameters.end(),
      {Integer(Name::MAGNIFIER, level.magnifierNumber), Integer(Name::MAGNET, level.magnetNumber),
       Integer(Name::COMPASS, level.compassNumber), Integer(Name::ITEM_NUMBER, level.itemNumber)});
  FirebaseTracker::LogEvent(eventName, parameters);
}

// The item's id goes out as text, 42 as "42", while the play time stays an integer.
void LogFind(std::string_view eventName, Parameters parameters, int idOnMap, Vec2 position, int playTime) {
  parameters.insert(parameters.end(),
                    {Words(Name::ITEM_ID, std::to_string(idOnMap)),
                     Words(Name::POSITION_ID, ToString(position)), Integer(Name::PLAY_TIME, playTime)});
  FirebaseTracker::LogEvent(eventName, parameters);
}

// Type and id are sent as text, so type 1 with id 5 becomes "1" and "5"; the amounts stay doubles.
// The caller passes the total ready-made because its key differs between earning, buying and
// spending.
void LogResource(std::string_view eventName, int type, int id, Text source, Text sourceId, double value,
                 double remainingValue, const Parameter& total) {
  FirebaseTracker::LogEvent(eventName, {Words(Name::ITEM_CATEGORY, std::to_string(type)),
                                        Words(Name::ITEM_ID, std::to_string(id)),
                                        Words(Name::SOURCE, source),
                                        Words(Name::SOURCE_ID, sourceId),
                                        {Name::VALUE, value},
                                        {Name::REMAIN_VALUE, remainingValue},
                                        total});
}

}  // namespace

void FirebaseTracker::LogEvent(std::string_view eventName, const Parameters& firebaseParams) {
  // Checked before the guard, so a disabled tracker touches neither the port nor the log.
  if (AppLocal<AnalyticsSwitch>().IsDisabled()) return;
  Guarded([&] {
    Port<Analytics>().LogEvent(eventName, firebaseParams);
    // Written only after the port call has returned; if that throws, the line is missing.
    KLog::Log("Firebase Analytics log event {0}", eventName);
  });
}

void FirebaseTracker::DisableTracking() {
  AppLocal<AnalyticsSwitch>().Flip("firebase");
}

void FirebaseTracker::LogTutorial(int stepId, Text stepName) {
  LogEvent(EventName::TUTORIAL, {Integer(Name::STEP_ID, stepId), Words(Name::STEP_NAME, stepName)});
}

void FirebaseTracker::LogButton(Text category, Text buttonName, Text id) {
  LogEvent(EventName::BUTTON_CLICK, {Words(Name::BUTTON_CATEGORY, category),
                                     Words(Name::BUTTON_NAME, buttonName), Words(Name::BUTTON_ID, id)});
}

// The level id goes out under map, and no mode name or status is sent. Level 12 in area 3 gives
// map 12 and area 3, then the play time and the shared counts.
void FirebaseTracker::LogClassicPlay(const LevelTracker& levelTracker) {
  LogPlay(EventName::MAIN_STORY_PLAY,
          {Integer(Name::MAP, levelTracker.levelId), Integer(Name::AREA, levelTracker.areaId),
           Integer(Name::PLAY_TIME, levelTracker.playTime)},
          levelTracker);
}

void FirebaseTracker::LogEventPlay(const LevelTracker& levelTracker) {
  LogPlay(EventName::EVENT_PLAY,
          {Integer(Name::PLAY_ID, levelTracker.playId), ModeName(levelTracker),
           Integer(Name::LEVEL, levelTracker.levelId), Integer(Name::PLAY_TIME, levelTracker.playTime),
           Integer(Name::STATUS, levelTracker.status)},
          levelTracker);
}

void FirebaseTracker::LogChallengePlay(const LevelTracker& levelTracker) {
  LogPlay(EventName::CHALLENGE_PLAY,
          {ModeName(levelTracker), Integer(Name::LEVEL, levelTracker.levelId),
           Integer(Name::STATUS, levelTracker.status), Integer(Name::PLAY_TIME, levelTracker.playTime)},
          levelTracker);
}

void FirebaseTracker::LogCollectItem(int mapId, int areaId, int idOnMap, Vec2 position, int playTime) {
  LogFind(EventName::MAIN_STORY_PLAY, {Integer(Name::MAP, mapId), Integer(Name::AREA, areaId)}, idOnMap,
          position, playTime);
}

void FirebaseTracker::LogCollectEventItem(Text playId, Text name, int level, int idOnMap, Vec2 position,
                                          int playTime) {
  LogFind(EventName::EVENT_ITEM,
          {Words(Name::PLAY_ID, playId), Words(Name::NAME, name), Integer(Name::LEVEL, level)}, idOnMap,
          position, playTime);
}

void FirebaseTracker::LogCollectChallengeItem(Text name, int level, int idOnMap, Vec2 position,
                                              int playTime) {
  LogFind(EventName::CHALLENGE_ITEM, {Words(Name::NAME, name), Integer(Name::LEVEL, level)}, idOnMap,
          position, playTime);
}

// The remaining value and the total are the caller's own figures; nothing is summed here.
void FirebaseTracker::LogEarnResource(int resourceType, int resourceId, Text earnSource, Text earnSourceId,
                                      double value, double remainingValue, double totalEarnValue) {
  LogResource(EventName::EARN_RESOURCE, resourceType, resourceId, earnSource, earnSourceId, value,
              remainingValue, {Name::TOTAL_EARN_VALUE, totalEarnValue});
}

void FirebaseTracker::LogBuyResource(int resourceType, int resourceId, Text buySource, Text buySourceId,
                                     double value, double remainingValue, double totalBuyValue) {
  LogResource(EventName::BUY_RESOURCE, resourceType, resourceId, buySource, buySourceId, value,
              remainingValue, {Name::TOTAL_BOUGHT_VALUE, totalBuyValue});
}

void FirebaseTracker::LogSpendResource(int resourceType, int resourceId, Text spendSource, Text spendSourceId,
                                       double value, double remainingValue, double totalSpendValue) {
  LogResource(EventName::SPEND_RESOURCE, resourceType, resourceId, spendSource, spendSourceId, value,
              remainingValue, {Name::TOTAL_SPEND_VALUE, totalSpendValue});
}

void FirebaseTracker::LogAdEligible(Text adFormat, Text placement) {
  LogEvent(EventName::AD_ELIGIBLE, {Words(Name::AD_FORMAT, adFormat), Words(Name::PLACEMENT, placement)});
}

void FirebaseTracker::LogAdCalled(Text adFormat) {
  LogEvent(EventName::AD_CALLED, {Words(Name::AD_FORMAT, adFormat)});
}

void FirebaseTracker::LogAdLoadFailed(Text adFormat, Text adPlatform, Text error) {
  LogEvent(EventName::AD_LOAD_FAILED, {Words(Name::AD_FORMAT, adFormat), Words(Name::AD_PLATFORM, adPlatform),
                                       Words(Name::AD_ERROR, error)});
}

// Source and placement are null for a banner. For the full-screen formats both come from the
// service's advert info, not from the placement the manager stored.
void FirebaseTracker::LogAdDisplayed(Text adFormat, Text adPlatform, Text adSource, Text placement,
                                     int skip) {
  LogEvent(EventName::AD_DISPLAY, {Words(Name::AD_FORMAT, adFormat), Words(Name::AD_PLATFORM, adPlatform),
                                   Words(Name::AD_SOURCE, adSource), Words(Name::PLACEMENT, placement),
                                   Integer(Name::AD_SKIP, skip)});
}

void FirebaseTracker::LogAdClicked(Text adFormat, Text adPlatform, Text adSource) {
  LogEvent(EventName::AD_CLICKED, {Words(Name::AD_FORMAT, adFormat), Words(Name::AD_PLATFORM, adPlatform),
                                   Words(Name::AD_SOURCE, adSource)});
}

// Only the two full-screen formats report a close; the banner's agent sets no hidden callback.
void FirebaseTracker::LogAdClosed(Text adFormat) {
  LogEvent(EventName::AD_CLOSED, {Words(Name::AD_FORMAT, adFormat)});
}

// Called by the revenue callback of all three formats. The format comes from the service's record,
// not from the AdFormat constants, so its text can differ from that in the other advert events.
// The amount is passed on unconverted and labelled as US dollars.
void FirebaseTracker::LogAdImpression(const AdInfo& impressionData) {
  // The capital L is what the revenue reports expect, unlike the other advert events.
  LogEvent(EventName::AD_IMPRESSION, {Words(Name::AD_PLATFORM, "appLovin"),
                                      Words(Name::AD_SOURCE, impressionData.NetworkName),
                                      Words(Name::AD_FORMAT, impressionData.AdFormat),
                                      Words(Name::AD_UNIT_NAME, impressionData.AdUnitIdentifier),
                                      Words(Name::CURRENCY, "USD"),
                                      {Name::VALUE, impressionData.Revenue},
                                      Words(Name::PLACEMENT, impressionData.Placement)});
}

}  // namespace magpie
