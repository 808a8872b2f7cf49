// Journeys through dialogs, which begin on the home screen.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/navigation/modal_container.h"
#include "engine/ui/widgets/button.h"
#include "foundation/constants/level_type.h"
#include "support/home_journey.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

class DialogJourney : public HomeJourney {
protected:
  using Keys = std::vector<std::string>;

  void SetUp() override {
    HomeJourney::SetUp();
    ArriveHome();
  }

  static Node& TopDialog() { return UIExtension::Modals().Top()->GetNode(); }
  static int Coins() { return Data().GetMoney(MoneyType::COIN); }
  static int Energy() { return Data().GetMoney(MoneyType::ENERGY); }

  // Until no dialog comes or goes.
  void Settle() {
    RunUntil([] { return !UIExtension::Modals().IsInTransition(); });
    RunFrames(10);
  }
  // Until a dialog that is just coming takes presses, even if it guards its buttons.
  void WaitOutGuard() {
    Settle();
    RunSeconds(1.1);
  }
  // "key arguments...".
  void Open(std::string_view keyAndArguments) {
    Do("open " + std::string(keyAndArguments));
    WaitOutGuard();
  }
  void Press(std::string_view button, int index = 0) {
    PressButton(button, index);
    Settle();
  }

  // Two clicks within one frame, which no blocking of input can come between.
  void ClickTwice(std::string_view name) {
    Button& button = *TopDialog().Find<Button>(name);
    button.onClick.Invoke();
    button.onClick.Invoke();
    Settle();
  }

  void ComeBack() {
    Restart();
    RunUntil([&] { return HasButton("btnHome"); });
  }
};

// For the dialogs around a level: every map can be played, and no interstitial stands in the way.
class LevelDialogJourney : public DialogJourney {
protected:
  void SetUp() override {
    DialogJourney::SetUp();
    Data().Level.LevelClassicProgresses.clear();
    RemoveAdverts();
  }
};

}  // namespace magpie
