// Every analytics event of the game, one operation each, behind one gate with an off switch. An error of the
// service goes to the exception log and the caller continues; nothing is queued or retried.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ports/analytics.h"

namespace magpie {

class LevelTracker;
struct AdInfo;

class FirebaseTracker {
public:
  // An absent text is sent as null.
  using Text = std::optional<std::string_view>;

  static void LogEvent(std::string_view eventName, const std::vector<Analytics::Parameter>& firebaseParams);
  // Flips the off switch, for this run only, and says so in a toast.
  static void DisableTracking();

  static void LogTutorial(int stepId, Text stepName);
  // The category and the name come from ButtonName.
  static void LogButton(Text category, Text buttonName, Text id = {});

  static void LogClassicPlay(const LevelTracker& levelTracker);
  static void LogEventPlay(const LevelTracker& levelTracker);
  static void LogChallengePlay(const LevelTracker& levelTracker);

  // Here playTime is the milliseconds since the last find.
  static void LogCollectItem(int mapId, int areaId, int idOnMap, Vec2 position, int playTime);
  static void LogCollectEventItem(Text playId, Text name, int level, int idOnMap, Vec2 position,
                                  int playTime);
  static void LogCollectChallengeItem(Text name, int level, int idOnMap, Vec2 position, int playTime);

  static void LogEarnResource(int resourceType, int resourceId, Text earnSource, Text earnSourceId,
                              double value, double remainingValue, double totalEarnValue);
  static void LogBuyResource(int resourceType, int resourceId, Text buySource, Text buySourceId, double value,
                             double remainingValue, double totalBuyValue);
  static void LogSpendResource(int resourceType, int resourceId, Text spendSource, Text spendSourceId,
                               double value, double remainingValue, double totalSpendValue);

  static void LogAdEligible(Text adFormat, Text placement);
  static void LogAdCalled(Text adFormat);
  static void LogAdLoadFailed(Text adFormat, Text adPlatform, Text error);
  // Skip is 1 for a rewarded advert that was closed without its reward, else 0.
  static void LogAdDisplayed(Text adFormat, Text adPlatform, Text adSource, Text placement, int skip);
  static void LogAdClicked(Text adFormat, Text adPlatform, Text adSource);
  static void LogAdClosed(Text adFormat);
  static void LogAdImpression(const AdInfo& impressionData);
};

}  // namespace magpie
