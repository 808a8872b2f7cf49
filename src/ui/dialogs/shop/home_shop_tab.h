// The shop as a page of the home screen.
#pragma once

#include "ui/screens/home/home_tab.h"

namespace magpie {

class ShopPackList;

class HomeShopTab final : public HomeTab {
public:
  Task<> Initialize() override;
  Task<> Disable() override;
  Task<> OnShow() override;

private:
  void OnCreated() override;

  ShopPackList* _packList = nullptr;
};

}  // namespace magpie
