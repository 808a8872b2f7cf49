// Every text that the game shows is translated, fits its box and has its glyphs, in every language.
#include <regex>

#include "engine/assets/asset_store.h"
#include "engine/scene/camera.h"
#include "engine/text/string_table.h"
#include "engine/ui/navigation/screen_container.h"
#include "engine/ui/widgets/text.h"
#include "foundation/constants/constant_scene.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/pools/pool_manager.h"
#include "gameplay/objects/world_object_info.h"
#include "services/ads/ads_manager.h"
#include "support/dialog_journey.h"
#include "ui/screens/root/ui_manager.h"
#include "ui/screens/toasts/toast_utils.h"

namespace magpie {
namespace {

// Checks every text of one snapshot, naming the language and the text in each failure.
void ExpectReadable(const playtest::Snapshot& state) {
  // An underscore or brace gives away a raw key such as Save_failed or an unfilled placeholder, so
  // no proper text may contain one.
  static const std::regex KEY_OR_PLACEHOLDER("[_{}]");
  // Three lower-case Latin letters in a row count as untranslated English. A locale written in
  // Latin letters would trip this on ordinary words.
  static const std::regex ENGLISH_WORD("[a-z]{3}");
  // Compared with the whole text: "English" is let through alone, but not within a sentence.
  static const std::regex NEVER_TRANSLATED("(Version|User Id|Linux): .*|English");
  const std::string_view language = Localization::Current().SelectedLocale().Code;
  // With no texts at all the loop below would pass without checking anything.
  EXPECT_FALSE(state.texts.empty());
  for (const auto& [text, fits, box] : state.texts) {
    SCOPED_TRACE(fmt::format("{}: {}", language, text));
    EXPECT_TRUE(fits);
    EXPECT_FALSE(std::regex_search(text, KEY_OR_PLACEHOLDER));
    if (language != "en" && !std::regex_match(text, NEVER_TRANSLATED))
      EXPECT_FALSE(std::regex_search(text, ENGLISH_WORD));
  }
}

class Languages : public LevelDialogJourney {
protected:
  // Runs the check once per locale, in the reverse of the list's order. Callers may look for
  // English texts afterwards, since that is the language left behind.
  void InEveryLanguage(const std::function<void()>& check) {
    // English comes last, and stays.
    const auto locales = Localization::AvailableLocales();
    for (auto locale = locales.rbegin(); locale != locales.rend(); ++locale) {
      // The change is a task, so it has to be done before the texts are read; two more frames let
      // the screen take the new words up.
      const Task<> change = LocalizationUtils::ChangeLocale(*locale);
      RunUntil([&] { return change.IsDone(); });
      RunFrames(2);
      check();
    }
  }

  // The language changes while the texts are on screen.
  void ReadScreen() {
    InEveryLanguage([&] { ExpectReadable(State()); });
  }

  // From the top to the bottom of whatever scrolls.
  void ReadList() {
    constexpr int SCREENFULS = 4;
    // Each position is read in every language before the list moves on by a drag of 1000 pixels,
    // so four positions are read.
    for (int i = 0; i < SCREENFULS; ++i) {
      ReadScreen();
      game->Drag({540, 1450}, {540, 450});
    }
  }

  // Takes the dialog's key followed by its arguments, separated by spaces. The dialog is closed
  // and the screen settles before returning, so that the next dialog opens alone.
  void ReadDialog(const std::string& keyAndArguments) {
    SCOPED_TRACE(keyAndArguments);
    Open(keyAndArguments);
    ReadList();
    UIExtension::CloseModal(TopDialog().RequireComponent<Modal>()).Forget();
    Settle();
  }
};

TEST_F(Languages, SplashScreenAndTutorial) {
  Reinstall();
  WaitForScreen("screen_splash_art");
  ReadScreen();
  // These English words can be waited for because ReadScreen leaves the game in English each time.
  for (const char* step : {"Tap it", "This list", "to zoom", "Need a hint"}) {
    Player().PlayUntil([&](const Snapshot&) { return HasText(step); });
    // Until "Tap to continue" has come too.
    RunSeconds(2);
    ReadScreen();
  }
}

TEST_F(Languages, HomeScreen) {
  for (const char* tab : {"btnShop", "btnPremium", "btnEvent", "btnChallenge", "btnHome"}) {
    OpenTab(tab);
    ReadList();
  }
}

TEST_F(Languages, Dialogs) {
  // Words after a key are the dialog's arguments, so modal_rating is read twice, once with 1 and
  // once with 0.
  for (const char* dialog : {"modal_win",
                             "modal_daily_win 200 3",
                             "modal_bonus_time 4 2",
                             "modal_open_map 1",
                             "modal_zereve_area 1",
                             "modal_back_home_warning",
                             "modal_connection_warning",
                             "modal_time_up",
                             "modal_pause",
                             "modal_story_mode 4 4",
                             "modal_collection",
                             "modal_cheat",
                             "modal_shop",
                             "modal_remove_ads",
                             "modal_reward",
                             "modal_event_pack",
                             "modal_setting",
                             "modal_language",
                             "modal_rating 1",
                             "modal_rating 0"}) {
    ReadDialog(dialog);
  }
  for (const char* dialog : {"modal_challenge_level", "modal_use_booster", "modal_mini_shop"}) {
    // Three dialogs with four arguments each add twelve more readings.
    for (const int groupOrBooster : {1, 2, 3, 4}) ReadDialog(fmt::format("{} {}", dialog, groupOrBooster));
  }
}

TEST_F(Languages, EveryModeFromItsOpeningToItsWin) {
  // The map with the longest name.
  constexpr int LEVEL = 4;
  // Counts through the plain numbers, so every value from CLASSIC to CHALLENGE_GEMSTONE has to be
  // a mode that can be loaded.
  for (int type = LevelType::CLASSIC; type <= LevelType::CHALLENGE_GEMSTONE; ++type) {
    SCOPED_TRACE(type);
    Load(type, type == LevelType::EVENT_DAILY ? 1 : LEVEL);
    RunSeconds(2);
    ReadScreen();
    Player().Win();
    WaitOutGuard();
    ReadScreen();
    if (type == LevelType::MATCH) ForgiveMatchNotice();
    // The daily event has a further view to read behind buttonOrigin, and is left by
    // buttonContinue where the other modes use btnClose.
    if (type == LevelType::EVENT_DAILY) {
      Press("buttonOrigin");
      RunUntil([&] { return HasButton("buttonContinue"); });
      ReadScreen();
    }
    PressButton(type == LevelType::EVENT_DAILY ? "buttonContinue" : "btnClose");
    WaitForHome();
  }
}

TEST_F(Languages, ToastsAndAdverts) {
  InEveryLanguage([&] {
    for (const char* key : {"Copied_to_clipboard", "Lock_level_warning", "Not_enough_coin",
                            "Not_enough_energy", "Save_failed", "Tab_a_star_to_rate"}) {
      // Looked up inside the loop, so the words are those of the language now set.
      const std::string words = LocalizationUtils::GetCommon(key);
      ToastUtils::Show(words);
      RunUntil([&] { return HasText(words); });
      ExpectReadable(State());
      // Waits for the toast to go, so that the next one is read without the old one on screen.
      RunUntil([&] { return !HasText(words); });
    }

    Singleton::Of<AdsManager>().ShowRewardedAds("test", [](int /*code*/) {});
    // The waits add up: the advert is read after 1 second and again after 6, and only then closed.
    for (const double secondsUntilNextText : {1, 5}) {
      RunSeconds(secondsUntilNextText);
      ExpectReadable(State());
    }
    PressButton("advertClose");
    RunSeconds(1);
  });
}

TEST_F(Languages, EveryObjectsNameInBothBubbles) {
  constexpr int FIRST_ID = 10000;
  constexpr int LAST_ID = 99999;
  const auto names = AssetStore::Current().Load("Gameplay").Result<StringTable>();
  std::vector<int> objectIds;
  // Tries each possible five-digit id and keeps those with an English name, so new objects are
  // covered without a list here.
  for (int id = FIRST_ID; id <= LAST_ID; ++id) {
    if (names->Find(fmt::format("Object_{}", id), "en")) objectIds.push_back(id);
  }
  // An empty list would let the rest of the test pass without reading a name.
  ASSERT_FALSE(objectIds.empty());

  Play(LevelType::EVENT_BLACK_WHITE);
  RunSeconds(1);
  // The bubble of the target list is switched on by hand at full scale and given its text
  // directly, so no object has to be tapped.
  Node& cellBubble = *UIExtension::Screens().Top()->GetNode().Find("frameInfo");
  cellBubble.SetActive(true);
  cellBubble.SetLocalScale(1);
  const Vec2 middle = SingleBehaviour::Of<UIManager>().Camera().View().Center();

  InEveryLanguage([&] {
    for (const int id : objectIds) {
      const std::string name = LocalizationUtils::GetObjectName(id);
      cellBubble.Find<Text>("textInfo")->SetText(name);
      const auto rent =
          SingleBehaviour::Of<PoolManager>().Rent<WorldObjectInfo>(ConstantObject::WORLD_OBJECT_INFO);
      RunUntil([&] { return rent.IsDone(); });
      rent.Result()->Show(id, nullptr, middle);
      RunFrames(2);
      const Snapshot state = State();
      // One copy of the name must come from the list's bubble and one from the world bubble. More
      // are allowed, as the screen may show the same name elsewhere.
      EXPECT_GE(std::ranges::count(state.texts, name, &Snapshot::Text::text), 2) << name;
      for (const auto& text : state.texts) EXPECT_TRUE(text.fits) << text.text;
    }
    RunSeconds(2);
  });
}

}  // namespace
}  // namespace magpie
