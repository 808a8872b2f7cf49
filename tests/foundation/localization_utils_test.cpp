/*
 * Checks the texts, level names, language choice and fallback fonts a player gets. Changing the
 * locale is a task, as the font for a language may have to load first. The choice also ends up in
 * the settings of DataManager, where the tests read it back.
 */
#include "foundation/localization/localization_utils.h"

#include <gmock/gmock.h>

#include "engine/assets/asset_store.h"
#include "engine/text/font.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/singleton.h"
#include "player_state/data_manager.h"
#include "support/game_fixture.h"

namespace magpie {
namespace {

using testing::ElementsAre;

class LocalizationUtilsTest : public GameFixture {
protected:
  static DataManager& Data() { return Singleton::Of<DataManager>(); }

  // code has to be among the available locales, as the entry found is used directly.
  static Task<> ChangeTo(std::string_view code) {
    return LocalizationUtils::ChangeLocale(
        *std::ranges::find(Localization::AvailableLocales(), code, &Locale::Code));
  }

  static std::vector<std::string> Fallbacks() {
    std::vector<std::string> names;
    for (const auto& font : AssetStore::Current().Get<Font>("font_latin")->Fallbacks())
      names.push_back(font->Name());
    return names;
  }
};

TEST_F(LocalizationUtilsTest, EveryModeAndBoosterHasItsTexts) {
  for (int type = LevelType::CLASSIC; LevelType::IsValid(type); ++type) {
    // The returned texts are dropped here; the check is the empty log further down.
    LocalizationUtils::GetModeName(type);
    LocalizationUtils::GetModeDescription(type);
    if (LevelType::IsChallenge(type)) {
      EXPECT_THAT(LocalizationUtils::GetLevelBeginDescription(type, 12, 90),
                  testing::ContainsRegex("12 .* 90 seconds"));
    }
  }
  for (const BoosterType type :
       {BoosterType::FIND, BoosterType::COMPASS, BoosterType::MAGNET, BoosterType::MORE_TIME}) {
    LocalizationUtils::GetBoosterName(type);
    LocalizationUtils::GetBoosterDescription(type);
  }
  LocalizationUtils::GetRemoveAdName("id_20001");
  LocalizationUtils::GetMoneyName(MoneyType::ENERGY);
  // A missing entry is a warning.
  EXPECT_THAT(log.Lines(), testing::IsEmpty());

  // These come after the log check, so nothing they log can affect it.
  EXPECT_THROW(LocalizationUtils::GetModeName(10), std::out_of_range);
  EXPECT_THROW(LocalizationUtils::GetTrackingModeName(-1), std::out_of_range);
  EXPECT_THROW(LocalizationUtils::GetBoosterName(BoosterType::NONE), std::out_of_range);
}

TEST_F(LocalizationUtilsTest, NumbersDailyStagesAndChallengeLevels) {
  // The daily stage counts from 0 in the data and from 1 in the name, so 2 shows as 3 and the 8 is
  // ignored. Challenges show their 12 unchanged.
  Data().Level.EventDailyData.Level = 2;
  EXPECT_EQ(LocalizationUtils::GetLevelName(8, LevelType::EVENT_DAILY),
            LocalizationUtils::GetGameplay("Event_daily") + " - 3");
  EXPECT_EQ(LocalizationUtils::GetLevelName(12, LevelType::CHALLENGE_KITTEN),
            LocalizationUtils::GetGameplay("GroupChallenge_2") + " - 12");
}

TEST_F(LocalizationUtilsTest, TheDeviceLanguageIsUsedWhenTheGameHasIt) {
  // The last pair has no locale of its own in the game and falls back to English.
  for (const auto& [culture, code] : {std::pair{"ja_JP", "ja"}, {"zh_CN", "zh"}, {"fi_FI", "en"}}) {
    device.culture = culture;
    EXPECT_EQ(LocalizationUtils::GetDeviceLocale().Code, code);
  }
}

TEST_F(LocalizationUtilsTest, EachLanguageGetsItsOneFallbackFontAndIsSaved) {
  // Called for its effect: the DataManager exists before the first change and can take the
  // language.
  Data();
  Await(ChangeTo("th"));
  EXPECT_THAT(Fallbacks(), ElementsAre("font_thai"));
  // The new font replaces the Thai one instead of joining it, and English needs none.
  Await(ChangeTo("ru"));
  EXPECT_THAT(Fallbacks(), ElementsAre("font_cjk"));
  Await(ChangeTo("en"));
  EXPECT_THAT(Fallbacks(), ElementsAre());
  Await(ChangeTo("th"));

  // After a restart the language has to come from what was saved.
  Restart();
  EXPECT_EQ(Data().Setting.Language, "Thai (th)");
}

TEST_F(LocalizationUtilsTest, ASlowFontDoesNotOvertakeALaterChoice) {
  Data();
  Await(ChangeTo("th"));
  const Task<> slow = ChangeTo("ja");
  // The Thai font is already loaded, so this choice finishes at once, while ja is still waiting
  // for its font. When that arrives, the older choice must change neither the fallback nor the
  // saved language.
  ASSERT_TRUE(ChangeTo("th").IsDone());
  Await(slow);
  EXPECT_THAT(Fallbacks(), ElementsAre("font_thai"));
  EXPECT_EQ(Data().Setting.Language, "Thai (th)");
}

}  // namespace
}  // namespace magpie
