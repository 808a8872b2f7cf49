// The first screen. While its bar fills on a fixed schedule it warms the home screen's pools; then it loads
// the gameplay scene, waits for a network, and decides where play begins: on a story map that the player has
// not opened yet, or else at home.
//
// Attributes: shopItemNumber, homeItemNumber, challengeItemNumber (how often each is rented while warming).
#pragma once

#include "engine/ui/navigation/screen.h"
#include "foundation/messaging/subscription.h"

namespace magpie {

class Image;
class Text;

class ScreenSplashArt final : public Screen {
public:
  Task<> LoadData();
  Task<> PreloadHomeAssets() const;
  Task<> LoadGameScene();
  // Goes on if the device is online. Otherwise the connection warning opens, whose retry does.
  void Setup();
  // Leaves for the level or the home screen.
  Task<> OnHasInternet();

private:
  void Configure(const Attributes& attributes) override;
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;
  void DidPushEnter() override;
  void OnDisable() override { _onHasInternet.Dispose(); }

  Image* _imageFiller = nullptr;
  Text* _textInfo = nullptr;
  Text* _textVersion = nullptr;
  ISubscription _onHasInternet;
  int _shopItemNumber = 3;
  int _homeItemNumber = 10;
  int _challengeItemNumber = 4;
};

}  // namespace magpie
