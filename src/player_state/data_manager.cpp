#include "player_state/data_manager.h"

#include "player_state/save/record_store.h"
#include "services/analytics/earn_source.h"
#include "services/analytics/spend_source.h"
#include "ui/screens/toasts/toast_utils.h"

namespace magpie {
namespace {

constexpr float REFUSAL_TOAST_SECONDS = 1;

using TrackTotal = void (PlayerTrackingData::*)(int, int, std::string_view, std::string_view);

void Track(PlayerTrackingData& tracking, TrackTotal money, TrackTotal item, const Resource& resource,
           std::string_view source, std::string_view sourceId) {
  if (resource.resourceType == ResourceType::MONEY) {
    (tracking.*money)(resource.resourceId, resource.resourceNumber, source, sourceId);
  } else if (resource.resourceType == ResourceType::ITEM) {
    (tracking.*item)(resource.resourceId, resource.resourceNumber, source, sourceId);
  }
}

}  // namespace

DataManager::DataManager() {
  LoadData();
}

void DataManager::LoadData() {
  RecordStore::WarnWhenSavingFails();

  Level = PlayerLevelData::Load();
  Resource = PlayerResourceData::Load();
  Setting = PlayerSettingData::Load();
  Tracking = PlayerTrackingData::Load();
  Purchase = PlayerPurchaseData::Load();

  Setting.LoadLanguage();
  Resource.SetDefault();
  Purchase.UpdateRemoveAdsSubscription();
  if (Setting.PlayerId.value_or("").empty()) {
    Setting.SetPlayerId();
  }
}

void DataManager::SaveData() {
  Level.Save();
  Resource.Save();
  Setting.Save();
  Tracking.Save();
  Purchase.Save();
}

void DataManager::SaveLevelData() {
  Level.Save();
}

void DataManager::AddMoney(int moneyType, int addValue) {
  Resource.AddMoney(moneyType, addValue);
  Resource.Save();
}

void DataManager::SubMoney(int moneyType, int subValue) {
  Resource.SubMoney(moneyType, subValue);
  Resource.Save();
}

void DataManager::AddItem(int itemId, int addValue) {
  Resource.AddItem(itemId, addValue);
  Resource.Save();
}

void DataManager::SubItem(int itemId, int subValue) {
  Resource.SubItem(itemId, subValue);
  Resource.Save();
}

void DataManager::SetItemFromTutorial(int itemId, int value) {
  Resource.SetItemFromTutorial(itemId, value);
  Resource.Save();
}

void DataManager::PurchasedRemoveAdsSubscription(const IAPRemoveAdsPack::Entry& entryPack) {
  Purchase.OnPurchaseRemoveAds(entryPack);
}

std::optional<Resource> DataManager::TryExchangeItem(int fromMoneyType, int fromMoneyNumber, int toItemType,
                                                     int toItemNumber) {
  if (!IsEnoughMoney(fromMoneyType, fromMoneyNumber)) {
    ToastUtils::Show("Not enough money", REFUSAL_TOAST_SECONDS);
    return std::nullopt;
  }
  const int* allowance = Resource.ExchangeData.TryGet(toItemType);
  if (!allowance) {
    return std::nullopt;
  }
  if (*allowance <= 0) {
    ToastUtils::Show("You have used up all this exchange turn today", REFUSAL_TOAST_SECONDS);
    return std::nullopt;
  }

  SubMoney(fromMoneyType, fromMoneyNumber);
  AddItem(toItemType, toItemNumber);
  Resource.UpdateExchangeData(toItemType);
  SaveData();

  const auto reward = magpie::Resource::Item(toItemType, toItemNumber);
  OnEarnReward(reward, EarnSource::SHOP, EarnSource::EXCHANGE);
  OnSpendReward({ResourceType::MONEY, fromMoneyType, fromMoneyNumber}, SpendSource::SHOP,
                SpendSource::EXCHANGE);
  return reward;
}

void DataManager::AddRewards(const Rewards& rewards) {
  for (const magpie::Resource& reward : rewards) {
    AddReward(reward, false);
  }
  SaveData();
}

void DataManager::AddReward(const magpie::Resource& reward, bool saveData) {
  if (reward.resourceType == ResourceType::MONEY) {
    AddMoney(reward.resourceId, reward.resourceNumber);
  } else if (reward.resourceType == ResourceType::ITEM) {
    AddItem(reward.resourceId, reward.resourceNumber);
  }
  if (saveData) {
    SaveData();
  }
}

void DataManager::OnEarnRewards(const Rewards& rewards, std::string_view earnSource,
                                std::string_view sourceId) {
  for (const magpie::Resource& reward : rewards) {
    OnEarnReward(reward, earnSource, sourceId);
  }
}

void DataManager::OnEarnReward(const magpie::Resource& reward, std::string_view earnSource,
                               std::string_view sourceId) {
  Track(Tracking, &PlayerTrackingData::OnEarnMoney, &PlayerTrackingData::OnEarnItem, reward, earnSource,
        sourceId);
}

void DataManager::OnBuyRewards(const Rewards& rewards, std::string_view earnSource,
                               std::string_view sourceId) {
  for (const magpie::Resource& reward : rewards) {
    OnBuyReward(reward, earnSource, sourceId);
  }
}

void DataManager::OnBuyReward(const magpie::Resource& reward, std::string_view earnSource,
                              std::string_view sourceId) {
  Track(Tracking, &PlayerTrackingData::OnBuyMoney, &PlayerTrackingData::OnBuyItem, reward, earnSource,
        sourceId);
}

void DataManager::OnSpendRewards(const Rewards& rewards, std::string_view spendSource,
                                 std::string_view sourceId) {
  for (const magpie::Resource& reward : rewards) {
    OnSpendReward(reward, spendSource, sourceId);
  }
}

void DataManager::OnSpendReward(const magpie::Resource& reward, std::string_view spendSource,
                                std::string_view sourceId) {
  Track(Tracking, &PlayerTrackingData::OnSpendMoney, &PlayerTrackingData::OnSpendItem, reward, spendSource,
        sourceId);
}

}  // namespace magpie
