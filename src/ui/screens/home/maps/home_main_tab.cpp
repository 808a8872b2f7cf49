/*
 * Builds the page by renting a card for each map row and one more for coming soon, then scrolls to
 * the current level. The player's level and the level set are read before the first card, since
 * they decide which rows are used and how each looks. A tapped card reports to OnSelect, which
 * passes an allowed selection on to all cards.
 */
#include "ui/screens/home/maps/home_main_tab.h"

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/scrolling/scroll_rect.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/pools/pool_manager.h"
#include "player_state/data_manager.h"
#include "player_state/require_table.h"
#include "services/remote_config/remote_config_manager.h"
#include "ui/screens/home/maps/home_level_item_view.h"
#include "ui/screens/root/constant_ui.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/toasts/toast_utils.h"

namespace magpie {

Task<> HomeMainTab::Initialize() {
  const auto table = co_await RequireTable<LevelData>();
  _playerLevel = Singleton::Of<DataManager>().Level.Level;
  _remoteConfigId = Singleton::Of<RemoteConfigManager>().GetABLevelId();
  // Past the last map it is the coming-soon card.
  size_t currentCard = 0;
  if (const auto levels = table->GetClassicLevels(_remoteConfigId)) {
    for (const auto& [levelId, row] : *levels) {
      co_await AddCard(row);
      // The size after adding is the index of the next card. With ids 1 to 5 and the player at 3,
      // it is last set to 2, the card of level 3; at level 6 it becomes 5, the coming-soon card.
      // This needs the rows in ascending order.
      if (levelId < _playerLevel) currentCard = _items.size();
    }
  }
  // Added even when the set has no levels, so the list is never empty and the index below is
  // valid.
  co_await AddCard(std::nullopt);
  CenterCard(*_items.at(currentCard));
  _onCheatLevel =
      GameMessenger::Scope<MessageType::CheatLevel>().Subscribe([this](int level) { OnCheatLevel(level); });
}

Task<> HomeMainTab::Disable() {
  ReturnObjects();
  _onCheatLevel.Dispose();
  return {};
}

void HomeMainTab::OnSelect(int levelId) {
  if (levelId <= 0) {
    ToastUtils::Show("New levels will be released soon", ToastUtils::DURATION_MEDIUM);
  } else if (_playerLevel >= levelId) {
    // Each card is told, not just the tapped one, so that the old selection is cleared as well.
    for (const auto& item : _items) item->UpdateSelect(levelId);
  } else {
    ToastUtils::Show(LocalizationUtils::GetCommon("Lock_level_warning"), ToastUtils::DURATION_MEDIUM);
  }
}

void HomeMainTab::OnCheatLevel(int level) {
  for (const auto& item : _items) item->UpdateUI(level);
}

void HomeMainTab::ReturnObjects() {
  PoolManager& pools = SingleBehaviour::Of<PoolManager>();
  for (const auto& item : _items) pools.Return(ConstantUI::HOME_LEVEL_ITEM_VIEW, item);
  // Drops the handles, so a later call cannot reach cards that may have been rented again.
  _items.clear();
}

void HomeMainTab::OnCreated() {
  _rectContent = Find<RectTransform>("content");
  _scrollRect = &GetNode().RequireComponent<ScrollRect>();
}

Task<> HomeMainTab::AddCard(std::optional<LevelData::LevelEntry> row) {
  const Handle<HomeLevelItemView> item =
      co_await SingleBehaviour::Of<PoolManager>().Rent<HomeLevelItemView>(ConstantUI::HOME_LEVEL_ITEM_VIEW);
  UIExtension::SetParent(item->GetNode(), _rectContent->GetNode());
  // The card goes back to the pool with its action, and outlives this tab there.
  const auto onSelect = [tab = Handle<HomeMainTab>(this)](int levelId) {
    if (tab) tab->OnSelect(levelId);
  };
  item->Initialize(row, _playerLevel, false, onSelect, static_cast<int>(_items.size()));
  _items.push_back(item);
}

void HomeMainTab::CenterCard(const HomeLevelItemView& card) const {
  // New cards have their final positions only after the layout has run, and the next line reads
  // one.
  Layout::Flush();
  // The distance from the content's top down to the card. If it is 900 and the tab is 1200 high,
  // the offset is 900 - 600 = 300, which puts the card in the middle. Near the top the result is
  // negative: 100 - 600 = -500.
  const float fromTop = _rectContent->LocalRect().max.y - card.GetNode().LocalPosition().y;
  _scrollRect->SetOffset(fromTop - rectTransform->Size().y / 2);
}

}  // namespace magpie
