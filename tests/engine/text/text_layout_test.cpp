/*
 * Shapes marked-up text, arranges it in a box and compares the resulting lines, sizes and
 * positions. Most tests go through Set(), which leaves the shaped text and the layout in the
 * fixture for closer checks. The size is fixed at 10 unless a test lowers the smallest size
 * allowed.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/core/app_local.h"
#include "engine/text/shaped_text.h"
#include "support/system_fonts.h"

namespace magpie {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
protected:
  // The Latin font alone lacks the Thai, Chinese, Japanese and Korean characters that the tests
  // ask for.
  TextLayoutTest() { font->SetFallbacks({ThaiFont(), CjkFont()}); }

  std::vector<std::string> Set(std::string_view markup, Vec2 box, std::string_view language = "en") {
    text.Shape(markup, font->Faces(), language);
    layout.Arrange(text, style, box);
    // Lines are ranges of glyphs, while the text is cut by bytes. A glyph's cluster is its byte
    // offset, and the end of the last line, one past the last glyph, stands for the end of the
    // text.
    const auto offset = [&](size_t glyph) {
      return glyph < text.Glyphs().size() ? text.Glyphs()[glyph].cluster : text.Plain().size();
    };
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Lines()) {
      lines.push_back(text.Plain().substr(offset(line.begin), offset(line.end) - offset(line.begin)));
    }
    return lines;
  }

  AppScope scope;
  std::shared_ptr<Font> font = LatinFont();
  TextStyle style{.size = 10, .minSize = 10, .align = HorizontalAlign::Left};
  ShapedText text;
  TextLayout layout;
};

TEST_F(TextLayoutTest, EachLanguageBreaksWhereItsReadersExpect) {
  // The Chinese line has room for four characters of 10 units, yet breaks after three, as the
  // question mark may not begin a line. The Japanese particle stays with its noun: all seven
  // characters up to it would need 70 of the 65 units. An empty line in the source stays a line.
  const struct {
    std::string_view language, text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"en", "Find the cat\n\nnow", 50, {"Find the", "cat", "", "now"}},
      {"ru", "Найди все предметы", 70, {"Найди все", "предметы"}},
      {"ko", "숨은 물건을 찾으세요", 45, {"숨은", "물건을", "찾으세요"}},
      {"th", "ค้นหาสิ่งของที่ซ่อนอยู่", 40, {"ค้นหา", "สิ่งของที่", "ซ่อนอยู่"}},
      {"zh", "找到了吗？很好", 40, {"找到了", "吗？很好"}},
      {"ja", "新しいエリアを見つけよう", 65, {"新しい", "エリアを", "見つけよう"}},
  };
  for (const auto& example : cases) {
    EXPECT_EQ(Set(example.text, {example.width, 100}, example.language), example.lines);
    EXPECT_TRUE(layout.Fits() && text.HasEveryGlyph()) << example.text;
  }
}

TEST_F(TextLayoutTest, ShrinksBeforeItBreaksAWordAndSaysWhenNothingHelps) {
  style.minSize = 5;
  EXPECT_THAT(Set("Congratulations", {60, 100}), ElementsAre("Congratulations"));
  EXPECT_TRUE(layout.Fits());
  EXPECT_LE(layout.Lines()[0].emWidth * layout.Size(), 60.1f);
  // The size found may waste only a little of the room: the word has to fill more than 57 of the
  // 60 units.
  EXPECT_GT(layout.Lines()[0].emWidth * layout.Size(), 57);

  // Even at size 5 the word is too wide for 30 units. It is then broken all the same, but the
  // layout has to say that it does not fit.
  EXPECT_EQ(Set("Congratulations", {30, 100}).size(), 2);
  EXPECT_FALSE(layout.Fits());
  EXPECT_EQ(layout.Size(), 5);

  Set("one two three four", {30, 8});
  EXPECT_FALSE(layout.Fits());
  Set("no room at all", {0, 0});
  EXPECT_FALSE(layout.Fits());
}

TEST_F(TextLayoutTest, FitsAtFullSizeInTheRoomItMeasured) {
  // With so low a limit, a measured room that is a trace too small would show as a smaller size.
  style.minSize = 1;
  for (const float width : {TextLayout::UNLIMITED, 70.0f}) {
    text.Shape("There is more to find here", font->Faces(), "en");
    layout.Arrange(text, style, TextLayout::Measure(text, style, width));
    EXPECT_EQ(layout.Size(), style.size);
  }
}

TEST_F(TextLayoutTest, CentredLinesAreBalancedAndOthersAligned) {
  style.align = HorizontalAlign::Center;
  // Filling the first line as far as possible would be right for other alignments; centred text
  // shares its words out evenly.
  EXPECT_THAT(Set("aaa aaa aaa aaa", {70, 100}), ElementsAre("aaa aaa", "aaa aaa"));

  style.align = HorizontalAlign::Right;
  style.verticalAlign = VerticalAlign::Top;
  Set("aaa  ", {70, 100});
  const TextLayout::Line& line = layout.Lines()[0];
  EXPECT_NEAR(line.origin.x + line.emWidth * style.size, 70, 0.01);
  // The y axis points up, so the origin lies about one text size below the top at 100.
  EXPECT_NEAR(line.origin.y, 90, 1);
}

TEST_F(TextLayoutTest, OnlyUnderlineTagsAreMarkup) {
  EXPECT_THAT(Set("<b>1<u>23</u>4", {100, 100}), ElementsAre("<b>1234"));
  std::string underlined;
  for (const ShapedText::Glyph& glyph : text.Glyphs()) {
    if (glyph.isUnderlined) underlined += text.Plain()[glyph.cluster];
  }
  EXPECT_EQ(underlined, "23");
}

TEST_F(TextLayoutTest, BrokenInputCountsAsAMissingGlyph) {
  // The first sequence lacks its third byte, and 0xFF never occurs in UTF-8.
  Set("cut \xE3\x81 short \xFF", {30, 100});
  EXPECT_FALSE(text.HasEveryGlyph());
  EXPECT_THROW(Font("not a font"), std::runtime_error);
}

TEST_F(TextLayoutTest, TheLanguagePicksTheRegionalFormOfACharacter) {
  Set("骨", {100, 100}, "ja");
  // Copied out, because the next Set() replaces the glyphs. Both calls shape the same code point,
  // so only the language can make a difference.
  const uint32_t japanese = text.Glyphs()[0].index;
  Set("骨", {100, 100}, "zh");
  EXPECT_NE(text.Glyphs()[0].index, japanese);
}

}  // namespace
}  // namespace magpie
