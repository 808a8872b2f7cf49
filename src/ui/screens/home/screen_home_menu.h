// The screen between levels: five tabs of which one is shown, the bar of their buttons below, and the coins,
// the energy and the settings above. It is made anew for each opening.
//
// Arguments: a LevelType, which chooses the first tab; without one it is the maps.
#pragma once

#include <array>

#include "engine/ui/navigation/screen.h"
#include "foundation/messaging/subscription.h"

namespace magpie {

class Button;
class HomeTab;
struct PurchaseRewardMessage;

class ScreenHomeMenu final : public Screen {
public:
  static constexpr int TAB_SHOP = 0;
  static constexpr int TAB_PREMIUM = 1;
  static constexpr int TAB_HOME = 2;
  static constexpr int TAB_EVENT = 3;
  static constexpr int TAB_CHALLENGE = 4;
  static constexpr int TAB_COUNT = 5;

  // Slides to that tab. Ignored for the tab that is shown, and while the last change still slides.
  Task<> OpenTab(int index);

private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;
  Task<> WillPushEnter() override;
  void DidPopExit() override;
  void OnDisable() override;

  void Setup();
  void BeforeChangeTab(int index);
  void WireButtons();
  void OnClickRemoveAds();
  void OnPurchaseRewardClaimed(const PurchaseRewardMessage& message);

  Button* _btnSetting = nullptr;
  Button* _btnRemoveAds = nullptr;
  Button* _btnCoin = nullptr;
  Button* _btnShop = nullptr;
  Button* _btnPremium = nullptr;
  Button* _btnHome = nullptr;
  Button* _btnEvent = nullptr;
  Button* _btnChallenge = nullptr;
  Button* _btnCheat = nullptr;
  Button* _btnCollection = nullptr;
  std::array<HomeTab*, TAB_COUNT> _homeTabs{};
  Node* _energyButton = nullptr;
  Node* _iconAddCoin = nullptr;

  int _currentTabIndex = TAB_HOME;
  int _levelType = 0;
  bool _isMoving = false;
  ISubscription _onPurchaseRewardClaimed;
};

}  // namespace magpie
