/*
 * Fills a shop row with a cell for each pack of an item, followed by the item's coin exchange.
 * Initialize first collects the active cells already under _rectRawPacks, then hides the surplus
 * or rents what is lacking. ReturnItems cancels the renting and hands all cells in _items to the
 * pool, whether they were rented or found in place.
 */
#include "ui/dialogs/shop/shop_pack_item.h"

#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/widgets/text.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/pools/pool_manager.h"
#include "ui/dialogs/shop/shop_exchange_item.h"
#include "ui/dialogs/shop/shop_raw_pack_item.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

Task<> ShopPackItem::Initialize(int itemType, std::vector<IAPRawPack::Entry> rawPacks) {
  _textTitle->Bind(
      [itemType] { return LocalizationUtils::GetBoosterName(static_cast<BoosterType>(itemType)); });
  _layoutGroup->SetEnabled(true);
  _contentSizeFitter->SetEnabled(true);

  TakePlacedCells();
  // With 4 cells in place and 2 packs, cells 2 and 3 are hidden; with 1 cell and 3 packs this loop
  // does nothing and the next one rents two. Hidden cells stay in _items, so ReturnItems returns
  // them as well.
  for (size_t i = rawPacks.size(); i < _items.size(); ++i) _items[i]->SetActive(false);
  for (size_t i = 0; i < rawPacks.size(); ++i) {
    // A rented cell is appended at index i, so _items[i] exists by the time it is filled below.
    if (i == _items.size()) {
      const auto cell = co_await SingleBehaviour::Of<PoolManager>().Rent<ShopRawPackItem>(
          ConstantUI::RAW_PACK_ITEM, _renting.Token());
      UIExtension::SetParent(cell->GetNode(), *_rectRawPacks);
      _items.push_back(cell);
    }
    _items[i]->Initialize(rawPacks[i]).Forget();
  }
  co_await _shopExchangeItem->Initialize(itemType);
}

void ShopPackItem::ReturnItems() {
  // The cancel comes before the list is emptied, so that a renting Initialize does not go on
  // adding cells to it.
  _renting.Cancel();
  for (const auto& cell : std::exchange(_items, {})) {
    SingleBehaviour::Of<PoolManager>().Return(ConstantUI::RAW_PACK_ITEM, cell);
  }
}

void ShopPackItem::UpdateUI() {
  _shopExchangeItem->UpdateUI();
}

void ShopPackItem::OnCreated() {
  _rectRawPacks = Find("rectRawPacks");
  _layoutGroup = &_rectRawPacks->RequireComponent<GridLayoutGroup>();
  _contentSizeFitter = &_rectRawPacks->RequireComponent<ContentSizeFitter>();
  _shopExchangeItem = Find<ShopExchangeItem>("shopExchangeItem");
  _textTitle = Find<Text>("textTitle");
}

void ShopPackItem::TakePlacedCells() {
  _items.clear();
  for (const auto& child : _rectRawPacks->Children()) {
    auto* cell = child->GetComponent<ShopRawPackItem>();
    // Children that are no pack cells, or are switched off, are passed over and do not count
    // towards the cells at hand.
    if (cell && child->IsActiveSelf()) _items.emplace_back(cell);
  }
}

}  // namespace magpie
