// The saved statistics that analytics reports, and the tutorial's last completed step. Each operation saves,
// unless it says otherwise. Counts and totals stop at their type's limit.
#pragma once

#include <string_view>

#include "engine/core/date_time.h"
#include "foundation/utils/ordered_map.h"

namespace magpie {

class PlayerTrackingData {
public:
  PlayerTrackingData();

  static PlayerTrackingData Load();
  void Save();
  // Adds the time since the last addition, or since the load, without saving.
  void UpdateOnlineTime();

  // Never goes back to an earlier step.
  void SetTutorialStepId(int stepId);
  void OnLogedFirstOpen();
  void OnIntersAdRevenue(double revenue);
  void OnRewardedAdRevenue(double revenue);
  void OnPackGranted(float price);
  void UpdateMaxMap(int map, int area);

  // Each raises its total and sends its analytics event, which also reports what the wallet now holds.
  void OnEarnItem(int itemType, int amount, std::string_view source, std::string_view sourceId);
  void OnSpendItem(int itemType, int amount, std::string_view source, std::string_view sourceId);
  void OnBuyItem(int itemType, int amount, std::string_view source, std::string_view sourceId);
  void OnEarnMoney(int moneyType, int amount, std::string_view source, std::string_view sourceId);
  void OnSpendMoney(int moneyType, int amount, std::string_view source, std::string_view sourceId);
  void OnBuyMoney(int moneyType, int amount, std::string_view source, std::string_view sourceId);

  DateTime CreatedTime;
  double OnlineTime = 0;  // Seconds, over all runs.
  int MaxMap = 0;         // Level id * 100 + area id.
  int IAPCount = 0;
  int IntersAdsCount = 0;
  int RewardedAdsCount = 0;
  double IAPRevenue = 0;
  double IntersRevenue = 0;
  double RewardedRevenue = 0;
  int RemainingCoin = 0;  // Part of the saved form only; the wallet has the coins.
  OrderedMap<int, int> TotalEarnItem;
  OrderedMap<int, int> TotalSpendItem;
  OrderedMap<int, int> TotalBuyItem;
  OrderedMap<int, int> TotalEarnMoney;
  OrderedMap<int, int> TotalSpendMoney;
  OrderedMap<int, int> TotalBuyMoney;
  bool LogedFirstOpen = false;
  int TutorialStepId = 0;

private:
  static constexpr std::string_view KEY_DATA = "PlayerTrackingData";

  DateTime _loginTime;  // Online time is counted up to here.
};

}  // namespace magpie
