// A journey that starts on the home screen and leads to one of the dialogs around a level.
#pragma once

#include <fmt/core.h>

#include "engine/ui/navigation/modal.h"
#include "engine/ui/navigation/modal_container.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/single_behaviour.h"
#include "gameplay/level/level_manager.h"
#include "support/home_journey.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

class DialogJourney : public HomeJourney {
protected:
  static LevelManager& Levels() { return SingleBehaviour::Of<LevelManager>(); }
  static Node& TopDialog() { return UIExtension::Modals().Top()->GetNode(); }
  static int Coins() { return Data().GetMoney(MoneyType::COIN); }
  static int Energy() { return Data().GetMoney(MoneyType::ENERGY); }
  static void SetMoney(int moneyType, int amount) {
    Data().SubMoney(moneyType, Data().GetMoney(moneyType));
    Data().AddMoney(moneyType, amount);
  }

  void SetUp() override {
    HomeJourney::SetUp();
    ArriveHome();
    Data().Level.LevelClassicProgresses.clear();
    // Interstitials would only stand in the way.
    Data().Purchase.PurchasedRemoveAds = true;
  }

  void WaitForLevel(int type, int id) {
    RunUntil([&] {
      return Levels().State() == GameState::PLAY && Levels().LvlType == type && Levels().LvlId == id;
    });
  }

  void WaitForHome() {
    RunUntil([&] { return State().screen == "screen_home_menu" && HasButton("btnHome"); });
  }

  void Play(int type, int id) {
    Do(fmt::format("play {} {}", type, id));
    WaitForLevel(type, id);
  }

  // Opens a dialog, "key arguments...", and waits out any guard on its buttons.
  void Open(std::string_view keyAndArguments) {
    Do(fmt::format("open {}", keyAndArguments));
    WaitOutGuard();
  }

  void WaitOutGuard() { RunSeconds(1.6); }

  void WatchAdvert(double seconds = 6) {
    RunUntil([&] { return State().advert.has_value(); });
    RunSeconds(seconds);
    PressButton("advertClose");
    RunSeconds(0.5);
  }
};

}  // namespace magpie
