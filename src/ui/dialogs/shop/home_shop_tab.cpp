/*
 * Passes the tab's events on to the ShopPackList on the same node: Initialize builds the rows,
 * OnShow refreshes them, and Disable gives them back.
 */
#include "ui/dialogs/shop/home_shop_tab.h"

#include "foundation/utils/k_log.h"
#include "ui/dialogs/shop/shop_pack_list.h"

namespace magpie {

Task<> HomeShopTab::Initialize() {
  co_await _packList->Build();
  KLog::Log("Initialize Shop Tab");
}

Task<> HomeShopTab::Disable() {
  _packList->ReturnItems();
  return {};
}

Task<> HomeShopTab::OnShow() {
  _packList->Refresh();
  return {};
}

void HomeShopTab::OnCreated() {
  _packList = &GetNode().RequireComponent<ShopPackList>();
}

}  // namespace magpie
