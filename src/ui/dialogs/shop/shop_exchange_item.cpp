/*
 * Offers one item for coins and carries out the trade on a press. Initialize(int) looks up the
 * exchange and keeps it in _exchangeEntry; the overload without arguments then fills the widgets
 * from that entry, or hides the part if there is none. UpdateUI redraws just the remaining count,
 * so it can run again after a trade or when the row is refreshed.
 */
#include "ui/dialogs/shop/shop_exchange_item.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "foundation/instances/singleton.h"
#include "foundation/localization/localization_utils.h"
#include "player_state/data_manager.h"
#include "player_state/require_table.h"
#include "ui/dialogs/rewards/modal_reward.h"
#include "ui/dialogs/shop/shop_utils.h"
#include "ui/screens/root/sprite_utils.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

constexpr Vec2 ICON_BOX{172, 172};

}  // namespace

Task<> ShopExchangeItem::Initialize(int toItemType) {
  _itemType = toItemType;
  const auto table = co_await RequireTable<ExchangeData>();
  _exchangeEntry = table->GetExchange(MoneyType::COIN, _itemType);
  co_await Initialize();
}

Task<> ShopExchangeItem::Initialize() {
  // Works in both directions: a part hidden for an earlier item is shown again when the new one
  // has an entry.
  SetActive(_exchangeEntry != nullptr);
  if (!_exchangeEntry) co_return;

  UpdateUI();
  _txtCoin->SetNumber(_exchangeEntry->fromMoneyNumber);
  _txtItem->SetText(ShopUtils::AmountText(_exchangeEntry->toItemNumber));
  // Wired before the sprite is awaited, so the button does not depend on the picture having
  // loaded.
  UIExtension::AddListener(_btnExchange, [this] { OnClickExchange(); });
  UIExtension::FitViewPort(*_imageItem, co_await SpriteUtils::GetItemSprite(_itemType), ICON_BOX);
}

void ShopExchangeItem::UpdateUI() {
  const int* allowance = Singleton::Of<DataManager>().Resource.ExchangeData.TryGet(_itemType);
  // An item with no allowance on record reads as 0 left. The number is captured by value, so the
  // text keeps it until the next UpdateUI.
  _textRemain->Bind(
      [left = allowance ? *allowance : 0] { return LocalizationUtils::GetCommon("Remain_number", left); });
}

void ShopExchangeItem::OnCreated() {
  _imageItem = Find<Image>("imageItem");
  _btnExchange = Find<Button>("btnExchange");
  _txtItem = Find<Text>("txtItem");
  _txtCoin = Find<Text>("txtCoin");
  _textRemain = Find<Text>("textRemain");
}

void ShopExchangeItem::OnClickExchange() {
  if (!_exchangeEntry) return;
  const auto reward = Singleton::Of<DataManager>().TryExchangeItem(
      _exchangeEntry->fromMoneyType, _exchangeEntry->fromMoneyNumber, _exchangeEntry->toItemType,
      _exchangeEntry->toItemNumber);
  // A trade that yields no reward leaves the count as it is and opens no dialog.
  if (!reward) return;
  UpdateUI();
  ModalReward::Open({*reward});
}

}  // namespace magpie
