/*
 * Checks the events sent for attribution, the consent step that runs once per install, and the
 * stored flag that remembers it. RunGame stands for one session of the game; what was saved
 * carries over to the next.
 */
#include "engine/ports/consent.h"
#include "engine/ports/port.h"
#include "foundation/instances/singleton.h"
#include "foundation/messaging/game_messenger.h"
#include "services/ads/ads_view_message.h"
#include "services/attribution/apps_flyer_manager.h"
#include "services/attribution/consent_flow.h"
#include "support/services_fixture.h"

namespace magpie {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class AttributionTest : public ServicesFixture {
protected:
  Lines RunGame(double seconds) {
    Restart();
    Launch();
    RunSeconds(seconds);
    return NewAttribution();
  }
};

TEST_F(AttributionTest, ConsentAndFirstOpenAreHandledOncePerInstall) {
  const auto consent = Contains(HasSubstr("tcf_data_collection"));
  const auto firstOpen = Contains(IsEvent("af_first_open"));
  // The first session ends just short of the first-open event, which must then still be due in the
  // second.
  EXPECT_THAT(RunGame(4.9), AllOf(consent, Not(firstOpen)));
  EXPECT_EQ(store.preferences["showCmp"], "0");
  EXPECT_THAT(RunGame(6), AllOf(Not(consent), firstOpen));
  EXPECT_THAT(RunGame(6), AllOf(Not(consent), Not(firstOpen)));
}

TEST_F(AttributionTest, EventsCarryThePlayerIdUntilSwitchedOff) {
  // Russian writes a decimal comma, yet the revenue below must keep its point.
  device.culture = "ru_RU";
  RunGame(1);
  AppsFlyerManager& manager = Singleton::Of<AppsFlyerManager>();
  manager.SendCompleteMapEvent(12);
  GameMessenger::Publish<MessageType::AdsView>(
      {"win", "interstitial", 0, {.NetworkName = "net", .Revenue = 0.00125}});
  manager.DisableTracking();
  // Sent after the switch-off, so it must reach neither the events nor the log, which counts two.
  manager.SendCompleteTutorialEvent();

  const std::string player = R"("player_id":")" + device.identifier + '"';
  EXPECT_THAT(
      NewAttribution(),
      ElementsAre(
          EventLine("af_complete_map_12", player),
          EventLine(
              "af_ad_complete",
              player +
                  R"(,"ad_type":"interstitial","ads_network":"net","ad_location":"win","revenue":"0.00125")")));
  EXPECT_EQ(log.Count("AppsFlyer send event"), 2);
}

TEST_F(AttributionTest, AFailedConsentDialogLeavesTheStepPending) {
  std::vector<int> results;
  const auto note = [&](int result) { results.push_back(result); };
  ConsentFlow::LoadAndShowCmpFlow(note);
  RunFrames();
  EXPECT_TRUE(ConsentFlow::HasShowCmpSuccess());

  struct : Consent {
    // Completes within the call, so no frames are needed before the check, unlike for the first
    // flow.
    void ShowForExistingUser(Completion onCompleted) override { onCompleted("no form"); }
  } failing;
  ProvidePort<Consent>(failing);
  ConsentFlow::LoadAndShowCmpFlow(note);
  // The failure takes back the success noted by the first flow.
  EXPECT_FALSE(ConsentFlow::HasShowCmpSuccess());
  EXPECT_THAT(results, ElementsAre(0, 1));
  EXPECT_TRUE(log.Contains("CMP Result Error: no form"));
}

}  // namespace
}  // namespace magpie
