/*
 * Gathers play, advert and purchase statistics and saves them after each event. The six resource
 * operations share Count, which raises a total and then sends the matching analytics event. Save
 * brings the online time up to date first, so each event saved here also records the time played
 * so far.
 */
#include "player_state/profile/player_tracking_data.h"

#include <algorithm>

#include "foundation/instances/singleton.h"
#include "player_state/data_manager.h"
#include "player_state/saturating.h"
#include "player_state/save/record_store.h"
#include "services/analytics/firebase_tracker.h"

namespace magpie {
namespace {

// The 64-bit type makes UpdateMaxMap multiply in 64 bits, so a large map id cannot overflow before
// Saturated limits it.
constexpr std::int64_t AREAS_PER_MAP = 100;

// The caller picks the map of totals and the event, and the resource's type picks which wallet
// amount is reported. That amount is read at the time of the call, so it includes this change only
// if the wallet was updated beforehand.
template <class LogEvent>
void Count(OrderedMap<int, int>& totals, LogEvent logEvent, const Resource& change, std::string_view source,
           std::string_view sourceId) {
  const auto [type, id, amount] = change;
  int& total = totals[id];
  total = SaturatingAdd(total, amount);
  const DataManager& data = Singleton::Of<DataManager>();
  const int remaining = type == ResourceType::MONEY ? data.GetMoney(id) : data.GetItem(id);
  // An empty source id is sent as no value rather than as an empty text.
  logEvent(type, id, source, sourceId.empty() ? std::nullopt : std::optional(sourceId), amount, remaining,
           total);
}

}  // namespace

// CreatedTime is declared before _loginTime and so is initialised first. Swapping the two fields
// would make _loginTime copy an unset value.
PlayerTrackingData::PlayerTrackingData()
    : CreatedTime(Singleton::Of<TimeManager>().Time()), _loginTime(CreatedTime) {}

PlayerTrackingData PlayerTrackingData::Load() {
  return RecordStore::Load<PlayerTrackingData>(KEY_DATA);
}

void PlayerTrackingData::Save() {
  UpdateOnlineTime();
  RecordStore::Save(KEY_DATA, *this);
}

void PlayerTrackingData::UpdateOnlineTime() {
  const DateTime now = Singleton::Of<TimeManager>().Time();
  const std::chrono::duration<double> elapsed = now - _loginTime;
  // A clock that was set back takes nothing away.
  OnlineTime = SaturatingAdd(OnlineTime, std::max(elapsed.count(), 0.0));
  // Moved forward on each call so that no interval is counted twice, and also after the clock was
  // set back. If the clock goes back an hour, this call adds 0, and a call 60 seconds later adds
  // 60.
  _loginTime = now;
}

void PlayerTrackingData::SetTutorialStepId(int stepId) {
  // Repeating the current step saves again, while a lower step is ignored without a save.
  if (stepId >= TutorialStepId) {
    TutorialStepId = stepId;
    Save();
  }
}

void PlayerTrackingData::OnLogedFirstOpen() {
  LogedFirstOpen = true;
  Save();
}

void PlayerTrackingData::OnIntersAdRevenue(double revenue) {
  IntersAdsCount = SaturatingAdd(IntersAdsCount, 1);
  IntersRevenue = SaturatingAdd(IntersRevenue, revenue);
  Save();
}

void PlayerTrackingData::OnRewardedAdRevenue(double revenue) {
  RewardedAdsCount = SaturatingAdd(RewardedAdsCount, 1);
  RewardedRevenue = SaturatingAdd(RewardedRevenue, revenue);
  Save();
}

void PlayerTrackingData::OnPackGranted(float price) {
  IAPCount = SaturatingAdd(IAPCount, 1);
  // The double total selects the floating-point SaturatingAdd, so a price that is not a number
  // leaves the revenue as it was, though the purchase is still counted.
  IAPRevenue = SaturatingAdd(IAPRevenue, price);
  Save();
}

void PlayerTrackingData::UpdateMaxMap(int map, int area) {
  // Map 12, area 7 gives 1207, which beats map 11, area 99 at 1199. The order holds while area ids
  // stay below 100.
  MaxMap = std::max(MaxMap, Saturated(map * AREAS_PER_MAP + area));
  Save();
}

void PlayerTrackingData::OnEarnItem(int itemType, int amount, std::string_view source,
                                    std::string_view sourceId) {
  Count(TotalEarnItem, &FirebaseTracker::LogEarnResource, {ResourceType::ITEM, itemType, amount}, source,
        sourceId);
  Save();
}

void PlayerTrackingData::OnSpendItem(int itemType, int amount, std::string_view source,
                                     std::string_view sourceId) {
  Count(TotalSpendItem, &FirebaseTracker::LogSpendResource, {ResourceType::ITEM, itemType, amount}, source,
        sourceId);
  Save();
}

void PlayerTrackingData::OnBuyItem(int itemType, int amount, std::string_view source,
                                   std::string_view sourceId) {
  Count(TotalBuyItem, &FirebaseTracker::LogBuyResource, {ResourceType::ITEM, itemType, amount}, source,
        sourceId);
  Save();
}

void PlayerTrackingData::OnEarnMoney(int moneyType, int amount, std::string_view source,
                                     std::string_view sourceId) {
  Count(TotalEarnMoney, &FirebaseTracker::LogEarnResource, {ResourceType::MONEY, moneyType, amount}, source,
        sourceId);
  Save();
}

void PlayerTrackingData::OnSpendMoney(int moneyType, int amount, std::string_view source,
                                      std::string_view sourceId) {
  Count(TotalSpendMoney, &FirebaseTracker::LogSpendResource, {ResourceType::MONEY, moneyType, amount}, source,
        sourceId);
  Save();
}

void PlayerTrackingData::OnBuyMoney(int moneyType, int amount, std::string_view source,
                                    std::string_view sourceId) {
  Count(TotalBuyMoney, &FirebaseTracker::LogBuyResource, {ResourceType::MONEY, moneyType, amount}, source,
        sourceId);
  Save();
}

}  // namespace magpie
