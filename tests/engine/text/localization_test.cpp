/*
 * Looks up texts in a small string table, draws labels that follow the chosen language, and
 * formats numbers and times for several regions. The label tests read back what a draw list
 * reports as shown, so they cover the way from key to text to glyphs. An AppScope stands behind
 * the shared store and the localization.
 */
#include "engine/text/localization.h"

#include <gtest/gtest.h>

#include "engine/core/app_local.h"
#include "engine/render/draw_list.h"
#include "engine/text/culture.h"
#include "engine/text/label.h"
#include "engine/text/string_table.h"
#include "support/log_capture.h"
#include "support/system_fonts.h"

namespace magpie {
namespace {

class BareLabel : public Label {
public:
  // What a frame with this label in it reports.
  std::vector<DrawList::ShownText> Drawn(Vec2 position = Vec2(0)) {
    // The view is 500 units wide, so a label placed at x = 510 reports nothing.
    list.Reset(Vec2(500), {Vec2(0), Vec2(500)}, Color::White());
    DrawLabel(list, {{0, 0}, {400, 100}}, Affine::From(position), Color::Black());
    return {list.Texts().begin(), list.Texts().end()};
  }

  DrawList list;
};

class LocalizationTest : public testing::Test {
protected:
  LocalizationTest() {
    AssetStore::Current().Add("font_latin", font);
    AssetStore::Current().Add("Common", std::make_shared<StringTable>("key,en,th\n"
                                                                      "Play,Play,เล่น\n"
                                                                      "Find,\"Find {0}, {1} {2} {x} {\",\n"));
  }

  void Select(std::string_view code) {
    // The code must be one of the available locales, because the result of the search is
    // dereferenced as it is.
    localization.SetSelectedLocale(*std::ranges::find(Localization::AvailableLocales(), code, &Locale::Code));
  }

  // Declared first and thus destroyed last, after the members that were made within it.
  AppScope scope;
  LogCapture log;
  std::shared_ptr<Font> font = LatinFont();
  Localization& localization = Localization::Current();
};

TEST_F(LocalizationTest, FillsArgumentsAndFallsBackOnTheDefaultLanguageAndThenTheKey) {
  Select("th");
  EXPECT_EQ(localization.Get("Common", "Play"), "เล่น");
  // The Thai cell is empty, so the English text is used, without a word in the log. An inserted
  // "{0}" is not filled in again, and braces that match no argument stay as they are.
  EXPECT_EQ(localization.Get("Common", "Find", 3, "{0}"), "Find 3, {0} {2} {x} {");
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(localization.Get("Common", "Absent"), "Absent");
  EXPECT_TRUE(log.Contains("Absent"));
  EXPECT_THROW(StringTable("key,en\na,1\na,2\n"), std::runtime_error);
}

TEST_F(LocalizationTest, AKeyedLabelFollowsTheLanguageAndTheFallbacksUntilItIsGivenAText) {
  BareLabel label;
  label.SetKey("Common", "Play");
  EXPECT_TRUE(label.Drawn().at(0).fits);

  Select("th");
  EXPECT_EQ(label.Drawn().at(0).text, "เล่น");
  EXPECT_FALSE(label.Drawn().at(0).fits);
  // The label itself is not touched here; it has to notice that its font has changed and shape its
  // text anew.
  font->SetFallbacks({ThaiFont()});
  EXPECT_TRUE(label.Drawn().at(0).fits);
  font->SetFallbacks({nullptr});
  EXPECT_FALSE(label.Drawn().at(0).fits);

  // A text set directly ends the tie to the key, so the change of language below must not bring
  // "Play" back.
  label.SetText("<u>12</u>");
  Select("en");
  EXPECT_EQ(label.Drawn().at(0).text, "12");
  EXPECT_TRUE(label.Drawn({510, 0}).empty());
}

TEST(CultureTest, WritesNumbersAndTimesAsTheRegionDoes) {
  using namespace std::chrono;
  const auto time = sys_days(2027y / 1 / 15).time_since_epoch() + 13h + 5min;
  EXPECT_EQ(Culture("C.UTF-8").FormatDateTime(time), "1/15/2027, 1:05:00 PM");
  EXPECT_EQ(Culture("ru_RU.UTF-8").FormatDateTime(time), "15.01.2027, 13:05:00");
  std::string buffer;
  // The sum is slightly more than 0.3 in binary, and the surplus digits must not show.
  EXPECT_EQ(Culture("").FormatNumber(0.1 + 0.2, buffer), "0.3");
  EXPECT_EQ(Culture("de_DE@euro").FormatNumber(12345.5, buffer), "12345,5");
}

TEST(CultureTest, WritesANameThatCannotBeParsedAsUsEnglish) {
  using namespace std::chrono;
  const auto time = sys_days(2027y / 1 / 15).time_since_epoch() + 13h + 5min;
  // The last two names have a readable region behind a language that is too long. It must not
  // count: with "-DE" the decimal sign is still a point.
  for (const char* name : {"Luxembourgish", "abcdefghijkl_US.UTF-8", "Abcdefghijklmnopqrstuvwxyz-DE"}) {
    SCOPED_TRACE(name);
    std::string buffer;
    EXPECT_EQ(Culture(name).FormatDateTime(time), "1/15/2027, 1:05:00 PM");
    EXPECT_EQ(Culture(name).FormatNumber(12345.5, buffer), "12345.5");
  }
}

}  // namespace
}  // namespace magpie
