/*
 * Launches the whole game and checks what start-up sets, whether it outlasts a scene switch, and
 * how window events reach the message bus. After Launch the first test runs frames until the
 * banner shows, and only then looks at the results. The second test needs no such wait.
 */
#include "foundation/lifecycle/game_manager.h"

#include "engine/ports/port.h"
#include "foundation/lifecycle/scene_loading.h"
#include "foundation/loading/game_loader.h"
#include "foundation/messaging/game_messenger.h"
#include "platform/local/local_adverts.h"
#include "services/remote_config/remote_config_manager.h"
#include "support/services_fixture.h"

namespace magpie {
namespace {

using GameManagerTest = ServicesFixture;

TEST_F(GameManagerTest, StartsEverythingInOrderAndSurvivesTheSceneSwitch) {
  // Written before Launch so that start-up finds it; the 45 has to come back from the manager
  // below.
  WriteText(dataFolder.Path() / "remote_config.json", R"({"interstitial_ad_interval": 45})");
  Launch();
  // Held across the scene switch to tell whether the manager survives it.
  const Handle<GameManager> manager = SingleBehaviour::Of<GameManager>();
  RunUntil([&] { return application->GetAdverts().IsBannerShown(); });

  EXPECT_TRUE(GameLoader::IsInitialize());
  EXPECT_EQ(Singleton::Of<RemoteConfigManager>().GetDelayInterAdInterval(), 45);
  EXPECT_TRUE(device.isVibrationReady);
  EXPECT_TRUE(device.runsInBackground);
  EXPECT_EQ(device.sleepTimeout, Device::NEVER_SLEEP);
  EXPECT_EQ(device.targetFrameRate, 60);
  EXPECT_THAT(log.Lines(), testing::Contains("OnAdsInitSuccess => Start Appsflyer"));
  for (const std::string& key : {Port<Deployment>().AdvertSdkKey, Port<Deployment>().AttributionKey})
    EXPECT_FALSE(log.Contains(key));

  SceneLoading& scenes = Singleton::Of<SceneLoading>();
  // An index without a scene fails when awaited and does not hinder the next load.
  EXPECT_THROW(Await(scenes.LoadScene(2)), std::out_of_range);
  Await(scenes.LoadScene(SceneLoading::GAMEPLAY));
  EXPECT_EQ(scenes.CurrentSceneIndex(), SceneLoading::GAMEPLAY);
  EXPECT_TRUE(manager);
  EXPECT_TRUE(application->GetAdverts().IsBannerShown());
}

TEST_F(GameManagerTest, PassesFocusAndPauseToTheBus) {
  Launch();
  // Declared before the subscriptions, so it is destroyed after the handlers that write to it.
  std::string heard;
  const ISubscription focus = GameMessenger::Scope<MessageType::ApplicationFocus>().Subscribe(
      [&](bool on) { heard += on ? "focus " : "blur "; });
  const ISubscription pause = GameMessenger::Scope<MessageType::ApplicationPause>().Subscribe(
      [&](bool on) { heard += on ? "pause " : "resume "; });

  // No frame is run: the text is checked right after these four calls and shows their order.
  Display::Current().SetFocused(false);
  Display::Current().SetPaused(true);
  Display::Current().SetPaused(false);
  Display::Current().SetFocused(true);
  EXPECT_EQ(heard, "blur pause resume focus ");
}

}  // namespace
}  // namespace magpie
