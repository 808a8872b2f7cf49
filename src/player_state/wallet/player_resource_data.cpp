/*
 * Changes the wallet's amounts through Add and Subtract, which stop at the limits of an int. The
 * money and item methods publish after the map has changed, so a listener that reads the wallet
 * sees the new amount. Energy depends on RegenEnergyTime as well: SubMoney restarts that clock
 * when energy drops below the maximum, and UpdateEnergy moves it on by the minutes it has paid
 * out.
 */
#include "player_state/wallet/player_resource_data.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "foundation/instances/singleton.h"
#include "foundation/loading/game_loader.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/utils/collection_extension.h"
#include "foundation/utils/k_log.h"
#include "gameplay/level/level_manager.h"
#include "player_state/saturating.h"
#include "player_state/save/record_store.h"
#include "player_state/tables/exchange_data.h"

namespace magpie {
namespace {

bool IsTutorialShowing() {
  const auto* levelManager = Scene::Current().FindActive<LevelManager>();
  return levelManager && levelManager->IsTutorialShowing();
}

void Add(OrderedMap<int, int>& amounts, int key, int amount) {
  amounts[key] = SaturatingAdd(amounts[key], amount);
}

// An entry of 0 less 5 becomes -5, but a missing one becomes 0 whatever the amount. TryGet tells
// the two apart.
void Subtract(OrderedMap<int, int>& amounts, int key, int amount) {
  const int* present = amounts.TryGet(key);
  amounts[key] = present ? SaturatingSub(*present, amount) : 0;
}

}  // namespace

PlayerResourceData PlayerResourceData::Load() {
  return RecordStore::Load<PlayerResourceData>(KEY_DATA);
}

void PlayerResourceData::Save() const {
  RecordStore::Save(KEY_DATA, *this);
}

void PlayerResourceData::SetDefault() {
  // An entry that exists stays as it is, even at 0, so a player who has used up the energy is not
  // refilled.
  MoneyData.try_emplace(MoneyType::ENERGY, MAX_ENERGY);
}

int PlayerResourceData::GetMoneyNumber(int moneyType) const {
  return CollectionExtension::GetOrDefault(MoneyData, moneyType, 0);
}

void PlayerResourceData::AddMoney(int moneyType, int amount) {
  Add(MoneyData, moneyType, amount);
  GameMessenger::Publish<MessageType::UpdateMoney>(moneyType);
}

void PlayerResourceData::SubMoney(int moneyType, int amount) {
  // Has to be read before the subtraction, since the clock restarts just on crossing the maximum:
  // 60 to 55 restarts it, 55 to 50 keeps the minute under way.
  const int before = GetMoneyNumber(moneyType);
  Subtract(MoneyData, moneyType, amount);
  // The time spent at full energy does not count towards the next point.
  if (moneyType == MoneyType::ENERGY && before >= MAX_ENERGY && GetMoneyNumber(moneyType) < MAX_ENERGY) {
    RegenEnergyTime = Singleton::Of<TimeManager>().Time();
  }
  GameMessenger::Publish<MessageType::UpdateMoney>(moneyType);
}

int PlayerResourceData::GetItemNumber(int itemId) const {
  return CollectionExtension::GetOrDefault(ItemData, itemId, 0);
}

void PlayerResourceData::AddItem(int itemId, int amount) {
  Add(ItemData, itemId, amount);
  GameMessenger::Publish<MessageType::UpdateItem>(itemId);
}

void PlayerResourceData::SubItem(int itemId, int amount) {
  Subtract(ItemData, itemId, amount);
  GameMessenger::Publish<MessageType::UpdateItem>(itemId);
}

void PlayerResourceData::SetItemFromTutorial(int itemId, int amount) {
  const int* present = ItemData.TryGet(itemId);
  if (!IsTutorialShowing() || (present && *present > amount)) {
    return;
  }
  ItemData[itemId] = amount;
  GameMessenger::Publish<MessageType::UpdateItem>(itemId);
}

void PlayerResourceData::UpdateEnergy() {
  const std::chrono::duration<double> elapsed = Singleton::Of<TimeManager>().Time() - RegenEnergyTime;
  // Rounding up makes 59.2 seconds count as 60, which is enough for a point.
  const auto seconds = static_cast<std::int64_t>(std::ceil(static_cast<float>(elapsed.count())));
  KLog::Log("seconds: {0}", seconds);
  if (seconds < REGEN_ENERGY_INTERVAL) {
    return;
  }
  // Negative when energy is above the maximum: at 65 it is -5, and adding that step brings the
  // energy back to 60.
  const std::int64_t missing = std::int64_t{MAX_ENERGY} - GetMoneyNumber(MoneyType::ENERGY);
  const int step = Saturated(std::min(seconds / REGEN_ENERGY_INTERVAL, missing));
  // Moving on by the paid minutes keeps the rest: at 50 energy, 150 seconds give 2 points and
  // leave 30 seconds towards the next.
  RegenEnergyTime += step * std::chrono::seconds(REGEN_ENERGY_INTERVAL);
  AddMoney(MoneyType::ENERGY, step);
}

void PlayerResourceData::TryResetExchangeData() {
  const TimeManager& clock = Singleton::Of<TimeManager>();
  // The namespace is needed because the member ExchangeData hides the table's type here.
  const auto table = GameLoader::GetCsv<magpie::ExchangeData>();
  if (!table || LastResetExchangeData > clock.Midnight()) {
    return;
  }
  for (const auto& [key, row] : table->data) {
    ExchangeData[row.toItemType] = row.maxExchangePerDay;
  }
  // Stamped after the refill, so a call that found no table leaves the day open for a later one.
  LastResetExchangeData = clock.Time();
}

void PlayerResourceData::UpdateExchangeData(int itemType) {
  Subtract(ExchangeData, itemType, 1);
}

}  // namespace magpie
