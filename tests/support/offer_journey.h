// A journey through the shop's and the settings' dialogs, which begins on the home screen.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/navigation/modal_container.h"
#include "engine/ui/widgets/button.h"
#include "support/home_journey.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

class OfferJourney : public HomeJourney {
protected:
  using Keys = std::vector<std::string>;

  void SetUp() override {
    HomeJourney::SetUp();
    ArriveHome();
  }

  static Node& TopDialog() { return UIExtension::Modals().Top()->GetNode(); }

  // These three wait until no dialog comes or goes.
  void Settle() {
    RunUntil([] { return !UIExtension::Modals().IsInTransition(); });
    RunFrames(10);
  }
  void Open(std::string_view keyAndArguments) {
    Do("open " + std::string(keyAndArguments));
    Settle();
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

  void WatchAdvert() {
    RunUntil([&] { return State().advert == "rewarded"; });
    RunSeconds(6);
    Press("advertClose");
  }

  void ComeBack() {
    Restart();
    RunUntil([&] { return HasButton("btnHome"); });
  }
};

}  // namespace magpie
