/*
 * Shows one pack's title and price and reports a press with the row's index. The dialog then calls
 * OnSelected on its rows with the chosen index, and each row compares it with its own to draw
 * itself selected or not.
 */
#include "ui/dialogs/remove_ads/remove_ad_pack_item.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "foundation/localization/localization_utils.h"
#include "ui/dialogs/shop/shop_utils.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

void RemoveAdPackItem::Initialize(int packId, const IAPProduct::Entry& productEntry,
                                  std::function<void(int)> onSelect) {
  _packId = packId;
  // Only the address is kept, and the title's binding reads through it, so the entry must outlive
  // the row.
  _productEntry = &productEntry;
  _textTitle->Bind([this] { return LocalizationUtils::GetRemoveAdName(_productEntry->productId); });
  _textPrice->SetText(ShopUtils::PriceText(productEntry));
  UIExtension::AddListener(_button, [packId, onSelect = std::move(onSelect)] { onSelect(packId); });
}

void RemoveAdPackItem::OnSelected(int packId) {
  const bool isSelected = packId == _packId;
  _textTitle->SetColor(isSelected ? Color::White() : _titleColor);
  _textPrice->SetColor(isSelected ? Color::White() : _priceColor);
  _textFreeTrial->SetColor(isSelected ? Color::White() : _freeTrialColor);
  _selectionMask->SetActive(isSelected);
}

void RemoveAdPackItem::OnCreated() {
  _textTitle = Find<Text>("textTitle");
  _textPrice = Find<Text>("textPrice");
  _textFreeTrial = Find<Text>("textFreeTrial");
  _selectionMask = Find("selectionMask");
  _button = &GetNode().RequireComponent<Button>();
  // The template's own colours are remembered before any selection turns the texts white, so that
  // deselecting can restore them.
  _titleColor = _textTitle->GetColor();
  _priceColor = _textPrice->GetColor();
  _freeTrialColor = _textFreeTrial->GetColor();
}

}  // namespace magpie
