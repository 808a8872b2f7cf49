// Offers the packs that switch adverts off, as many as its template has rows for, and grants the selected
// one. Any grant closes it. No arguments.
#pragma once

#include <map>
#include <vector>

#include "engine/ui/navigation/modal.h"
#include "foundation/messaging/subscription.h"
#include "player_state/tables/iap_product.h"
#include "player_state/wallet/resource.h"

namespace magpie {

class Button;
class RemoveAdPackItem;
class Text;

class ModalRemoveAds final : public Modal {
public:
  // The option that is selected at first.
  static constexpr int MOST_PACK_ID = 1;

  void OnSelect(int packId);

private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;
  void DidPopExit() override { _onPurchaseSuccess.Dispose(); }
  Task<> Setup();
  void OnClickBuy();
  void OnPurchaseSuccess();

  Button* _buttonClose = nullptr;
  Button* _buttonBuy = nullptr;
  Text* _textPrice = nullptr;
  std::vector<RemoveAdPackItem*> _items;
  int _selectedPackId = MOST_PACK_ID;
  // By option; one whose pack the catalogue lacks has no entry.
  std::map<int, const IAPProduct::Entry*> _productEntries;
  ISubscription _onPurchaseSuccess;
};

}  // namespace magpie
