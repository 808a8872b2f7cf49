// The one entry to the player's state, reached with Singleton::Of<DataManager>(). It restores the five
// records when it is first asked for and owns them until the application ends. Each operation here that
// changes a record saves it at once; whoever changes a record's fields directly saves it, too.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "player_state/levels/player_level_data.h"
#include "player_state/profile/player_purchase_data.h"
#include "player_state/profile/player_setting_data.h"
#include "player_state/profile/player_tracking_data.h"
#include "player_state/wallet/player_resource_data.h"
#include "player_state/wallet/resource.h"

namespace magpie {

class DataManager {
public:
  using Rewards = std::vector<magpie::Resource>;

  DataManager();
  DataManager(const DataManager&) = delete;
  DataManager& operator=(const DataManager&) = delete;

  void SaveData();
  void SaveLevelData();

  // Subtracting has no floor: ask IsEnoughMoney or IsEnoughItem first.
  int GetMoney(int moneyType) const { return Resource.GetMoneyNumber(moneyType); }
  bool IsEnoughMoney(int moneyType, int needValue) const { return GetMoney(moneyType) >= needValue; }
  void AddMoney(int moneyType, int addValue);
  void SubMoney(int moneyType, int subValue);

  int GetItem(int itemId) const { return Resource.GetItemNumber(itemId); }
  bool IsEnoughItem(int itemId, int needValue) const { return GetItem(itemId) >= needValue; }
  void AddItem(int itemId, int addValue);
  void SubItem(int itemId, int subValue);
  void SetItemFromTutorial(int itemId, int value);

  void PurchasedRemoveAdsSubscription(const IAPRemoveAdsPack::Entry& entryPack);
  bool CanShowInterstitialAds() const { return !Purchase.PurchasedRemoveAds; }

  // Trades money for items within today's allowance and gives what was gained. A refusal gives nothing, and
  // tells the player with a toast when the money or the allowance is used up.
  std::optional<magpie::Resource> TryExchangeItem(int fromMoneyType, int fromMoneyNumber, int toItemType,
                                                  int toItemNumber);

  // These and the tracking operations below ignore what is neither money nor an item.
  void AddRewards(const Rewards& rewards);
  void AddReward(const magpie::Resource& reward, bool saveData = true);

  // Statistics and analytics only: call them after the wallet has changed. The source id may be empty.
  void OnEarnRewards(const Rewards& rewards, std::string_view earnSource, std::string_view sourceId);
  void OnEarnReward(const magpie::Resource& reward, std::string_view earnSource, std::string_view sourceId);
  void OnBuyRewards(const Rewards& rewards, std::string_view earnSource, std::string_view sourceId);
  void OnBuyReward(const magpie::Resource& reward, std::string_view earnSource, std::string_view sourceId);
  void OnSpendRewards(const Rewards& rewards, std::string_view spendSource, std::string_view sourceId);
  void OnSpendReward(const magpie::Resource& reward, std::string_view spendSource, std::string_view sourceId);

  // The debug panel's hooks. They do nothing, so that no build lets a player cheat.
  void CheatSetLevel(int /*levelId*/, int /*levelType*/) {}
  void CheatSetMoney(int /*moneyType*/, int /*value*/) {}
  void CheatSetItem(int /*itemId*/, int /*value*/) {}

  PlayerLevelData Level;
  PlayerResourceData Resource;
  PlayerSettingData Setting;
  PlayerTrackingData Tracking;
  PlayerPurchaseData Purchase;

private:
  void LoadData();
};

}  // namespace magpie
