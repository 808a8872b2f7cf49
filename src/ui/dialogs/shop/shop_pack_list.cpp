/*
 * Builds the column of shop rows from the table of packs, one pooled row for each reward that has
 * any. Build rents the rows in the table's order and records them in _items, which Refresh redraws
 * and ReturnItems empties. ReturnItems also cancels _building, whose token Build took at its
 * start.
 */
#include "ui/dialogs/shop/shop_pack_list.h"

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/scrolling/scroll_rect.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "foundation/pools/pool_manager.h"
#include "player_state/data_manager.h"
#include "player_state/require_table.h"
#include "player_state/tables/iap_raw_pack.h"
#include "ui/dialogs/shop/shop_pack_item.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

Task<> ShopPackList::Build() {
  const CancellationToken token = _building.Token();
  _rectContent->SetAnchoredPosition(Vec2(0));
  // Scrolling is off while rows are being added. The last line of Build turns it on, so a build
  // that fails or is cancelled leaves it off.
  _scrollRect->SetEnabled(false);
  Singleton::Of<DataManager>().Resource.TryResetExchangeData();
  _verticalLayout->SetEnabled(true);
  _contentSizeFitter->SetEnabled(true);

  const auto table = co_await RequireTable<IAPRawPack>();
  // The table is loaded without the token, so a cancel during that wait is noticed here, before a
  // row is rented.
  token.ThrowIfCancelled();
  for (const auto& [rewardKey, packs] : table->sortedDataByReward) {
    // The row takes its item from packs.front(), which needs at least one pack.
    if (packs.empty()) continue;
    const auto row =
        co_await SingleBehaviour::Of<PoolManager>().Rent<ShopPackItem>(ConstantUI::SHOP_PACK_ITEM, token);
    UIExtension::SetParent(row->GetNode(), _rectContent->GetNode());
    row->Initialize(packs.front().reward.resourceId, packs).Forget();
    _items.push_back(row);
  }
  _scrollRect->SetEnabled(true);
}

void ShopPackList::Refresh() {
  // The reset comes first, since the rows read the allowances when they redraw.
  Singleton::Of<DataManager>().Resource.TryResetExchangeData();
  for (const auto& row : _items) row->UpdateUI();
}

void ShopPackList::ReturnItems() {
  _building.Cancel();
  for (const auto& row : std::exchange(_items, {})) {
    // A row gives up its cells before it goes back itself; a handle whose row is gone has none to
    // ask for.
    if (row) row->ReturnItems();
    SingleBehaviour::Of<PoolManager>().Return(ConstantUI::SHOP_PACK_ITEM, row);
  }
}

void ShopPackList::OnCreated() {
  _scrollRect = &GetNode().RequireComponent<ScrollRect>();
  _rectContent = Find<RectTransform>("content");
  _verticalLayout = Find<LayoutGroup>("content");
  _contentSizeFitter = Find<ContentSizeFitter>("content");
}

}  // namespace magpie
