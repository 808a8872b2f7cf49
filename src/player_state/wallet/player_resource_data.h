// The saved wallet: money, booster items, today's exchange allowances and the clock of energy regeneration.
// Every change of an amount is published. Nothing here saves: DataManager's wallet operations do. Amounts may
// go below zero, and stop at the limits of an int.
#pragma once

#include <string_view>

#include "engine/core/date_time.h"
#include "foundation/utils/ordered_map.h"
#include "player_state/time_manager.h"
#include "player_state/wallet/resource.h"

namespace magpie {

class PlayerResourceData {
public:
  static constexpr int MAX_ENERGY = 60;
  static constexpr int REGEN_ENERGY_INTERVAL = 60;  // Seconds for each point of energy.

  static PlayerResourceData Load();
  void Save() const;
  // Gives full energy to a wallet that has no energy entry.
  void SetDefault();

  // Subtracting from an entry that is not there makes it with 0.
  int GetMoneyNumber(int moneyType) const;
  void AddMoney(int moneyType, int amount);
  void SubMoney(int moneyType, int amount);
  int GetItemNumber(int itemId) const;
  void AddItem(int itemId, int amount);
  void SubItem(int itemId, int amount);
  // Raises the count to the amount, and only while a tutorial is showing.
  void SetItemFromTutorial(int itemId, int amount);

  // Adds a point for each full minute gone by. Energy above the maximum falls back to it.
  void UpdateEnergy();

  // Refills the allowances, once a day. Does nothing before the exchange table has loaded.
  void TryResetExchangeData();
  // Uses up one of the item's exchanges.
  void UpdateExchangeData(int itemType);

  // Set an amount outright, without a message.
  void CheatMoney(int type, int amount) { MoneyData[type] = amount; }
  void CheatItem(int type, int amount) { ItemData[type] = amount; }

  OrderedMap<int, int> MoneyData{{MoneyType::ENERGY, MAX_ENERGY}};
  OrderedMap<int, int> ItemData;
  OrderedMap<int, int> ExchangeData;  // Exchanges left today, by item type.
  DateTime LastResetExchangeData = OneDayAgo();
  DateTime RegenEnergyTime = OneDayAgo();  // The start of the minute that is being regenerated.

private:
  static constexpr std::string_view KEY_DATA = "PlayerResourceData";
};

}  // namespace magpie
