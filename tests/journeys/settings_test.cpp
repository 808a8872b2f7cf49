/*
 * Works through the settings and rating dialogs by pressing their buttons, then checks the texts
 * on screen, the saved data, the log and the files the game writes. Several tests call ComeBack
 * before reading the data again, so a choice has to outlive the session and not just the open
 * dialog.
 */
#include "engine/scene/camera.h"
#include "foundation/instances/single_behaviour.h"
#include "support/dialog_journey.h"
#include "support/text_files.h"
#include "ui/dialogs/rating/rating_item_view.h"
#include "ui/screens/root/ui_manager.h"

namespace magpie {
namespace {

class SettingsJourney : public DialogJourney {
protected:
  void OpenRating() {
    UIExtension::OpenRating().Forget();
    Settle();
  }

  // Stars are numbered from 1, so the list index is one less, and at() throws for a star that is
  // not there. The camera gives a point with y from the bottom while Tap expects it from the top,
  // hence the flip.
  void TapStar(int number) {
    const Node& star = TopDialog().GetComponentsInChildren<RatingItemView>().at(number - 1)->GetNode();
    game->Tap(playtest::FlipY(SingleBehaviour::Of<UIManager>().Camera().WorldToScreenPoint(star.Position())));
  }
};

TEST_F(SettingsJourney, SoundAndLanguageChangeAtOnceAndStay) {
  OpenTab("btnShop");
  Press("btnSetting");
  Press("btnSound");
  Press("btnMusic");
  // The second press switches music back on. Sound and vibration are pressed once and so stay off
  // after the return.
  Press("btnMusic");
  Press("btnVibration");
  Press("btnLanguage");
  Press("btnSelect", 6);
  Press("btnConfirm");
  EXPECT_TRUE(HasText("Настройки") && HasText("Поставить лайк"));
  Press("btnClose");
  // The shop tab was already open beneath the dialog, so its texts must be translated in place.
  EXPECT_TRUE(HasText("Лупа") && HasText("Осталось сегодня: 5"));

  ComeBack();
  EXPECT_TRUE(Data().Setting.MusicOn);
  EXPECT_FALSE(Data().Setting.SoundOn);
  EXPECT_FALSE(Data().Setting.VibrateOn);
  Press("btnSetting");
  EXPECT_TRUE(HasText("Настройки"));
  Press("btnSound");
  EXPECT_TRUE(Data().Setting.SoundOn);
}

TEST_F(SettingsJourney, OurPagePaysOnceAndTheIdentifierIsCopiedWhole) {
  Press("btnSetting");
  Press("btnLikeFacebook");
  EXPECT_TRUE(HasText("x100"));
  Press("btnClaim");
  EXPECT_TRUE(HasText("Visit our page"));
  // A second visit to the page must open no reward dialog and leave the coins at 100.
  Press("btnLikeFacebook");
  EXPECT_EQ(State().dialogs, Keys{"modal_setting"});
  EXPECT_EQ(State().wallet.coin, 100);

  Press("btnCopy");
  const std::string id = game->GetDevice().Identifier();
  EXPECT_EQ(game->GetDevice().clipboard, id);
  // The screen shows only the first four and the last four of the 32 characters, while the
  // clipboard holds them all.
  EXPECT_TRUE(HasText("User Id: " + id.substr(0, 4) + "xxxx" + id.substr(28)));
}

TEST_F(SettingsJourney, FifteenPressesOfRestoreProgressInOneVisitSwitchAnalyticsOff) {
  // Tells whether analytics still runs by whether a change of tab adds lines to its file.
  const auto isTrackedAfter = [&](int presses) {
    Press("btnSetting");
    for (int press = 0; press < presses; ++press) PressButton("btnRestoreProgress");
    Press("btnClose");
    const size_t events = ReadLines(dataFolder.Path() / "analytics.jsonl").size();
    OpenTab("btnHome");
    return ReadLines(dataFolder.Path() / "analytics.jsonl").size() > events;
  };
  EXPECT_TRUE(isTrackedAfter(14));
  // Together with the 14 before, this makes 15 presses, but over two visits. Tracking goes on, so
  // the count must start again with each visit.
  EXPECT_TRUE(isTrackedAfter(1));
  EXPECT_FALSE(isTrackedAfter(15));
  EXPECT_EQ(log.Count("Restore Progress button has been clicked"), 3);
}

TEST_F(SettingsJourney, FewStarsAreThankedForAndEndTheAsking) {
  OpenRating();
  Press("buttonRate");
  EXPECT_EQ(std::ranges::count(State().texts, "Tap a star to rate", &Snapshot::Text::text), 2);
  // Choosing a star and then leaving by the later button settles nothing, so the dialog can open
  // again below.
  TapStar(5);
  Press("buttonLater");

  OpenRating();
  TapStar(4);
  // The last star tapped counts: 4 and then 3 is saved as 3.
  TapStar(3);
  Press("buttonRate");
  Press("buttonGreat");
  EXPECT_FALSE(log.Contains("RequestNativeReview"));

  ComeBack();
  EXPECT_EQ(Data().Purchase.RatingStarNumber, 3);
  OpenRating();
  EXPECT_EQ(State().dialogs, Keys{});
}

TEST_F(SettingsJourney, FiveStarsAskForOneReview) {
  OpenRating();
  TapStar(5);
  ClickTwice("buttonRate");
  EXPECT_EQ(State().dialogs, Keys{});
  EXPECT_EQ(Data().Purchase.RatingStarNumber, 5);
  EXPECT_EQ(log.Count("RequestNativeReview"), 1);
  // A computer has no store, so its page opens instead.
  EXPECT_EQ(log.Errors(), Keys{"ANDROID REVIEW requestFlowOperation Error StoreNotFound"});
  log.Clear();
}

}  // namespace
}  // namespace magpie
