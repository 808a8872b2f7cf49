// A pooled row of the shop: the packs of one booster, and below them its exchange for coins.
#pragma once

#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "player_state/tables/iap_raw_pack.h"

namespace magpie {

class ContentSizeFitter;
class GridLayoutGroup;
class ShopExchangeItem;
class ShopRawPackItem;
class Text;

class ShopPackItem final : public Component {
public:
  // Uses the cells that stand in the row already, and rents the rest.
  Task<> Initialize(int itemType, std::vector<IAPRawPack::Entry> rawPacks);
  // Gives every cell to the pool, and ends an Initialize that is still renting.
  void ReturnItems();
  void UpdateUI();

private:
  void OnCreated() override;
  void TakePlacedCells();

  Node* _rectRawPacks = nullptr;
  GridLayoutGroup* _layoutGroup = nullptr;
  ContentSizeFitter* _contentSizeFitter = nullptr;
  ShopExchangeItem* _shopExchangeItem = nullptr;
  Text* _textTitle = nullptr;
  std::vector<Handle<ShopRawPackItem>> _items;
  CancellationSource _renting;
};

}  // namespace magpie
