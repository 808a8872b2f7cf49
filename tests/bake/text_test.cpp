/*
 * Bakes small translation tables into merged strings and a font cut down to the characters they
 * need. The fixture puts one valid table first, and a test adds a second file beside it, either to
 * be merged or to be refused.
 */
#include "bake/bake_fixture.h"
#include "bake/text/font_steps.h"
#include "bake/text/string_steps.h"
#include "bake/text/typeface.h"

namespace magpie::bake {
namespace {

const std::string HEADER = "key,en,zh,zh-Hant,ja,ko,th,ru\n";
// The quotes keep the comma inside the English cell. The placeholders change places between
// languages, which must be allowed as long as the same ones occur.
const std::string CATS =
    "Cats,\"{0} cats, {1}\",{1}{0}猫,{0}貓{1},猫{0}{1},고양이{0}{1},แมว{0}{1},Кошки{0}{1}\n";

class TextTest : public BakeFixture {
protected:
  void SetUp() override { Put("strings/Common/animals.csv", HEADER + CATS); }

  void AddSteps(Pipeline& pipeline) override {
    AddStringSteps(pipeline);
    AddFontSteps(pipeline);
  }
};

TEST_F(TextTest, MergesTopicsAndCutsTheFontToThem) {
  const std::string dog = "Dog,Dog,狗,狗,犬,개,หมา,Пёс\n";
  Put("strings/Common/more.csv", HEADER + dog);
  ASSERT_EQ(Faults(), "");
  EXPECT_EQ(Baked("Common.strings"), HEADER + CATS + dog);
  const Typeface font(Baked("font_cjk.font"));
  // Я occurs in neither table and must still be in the font, whereas 鯨 is cut.
  for (const char32_t character : std::u32string(U"猫貓犬개ёЯ")) EXPECT_TRUE(font.Has(character));
  EXPECT_FALSE(font.Has(U'鯨'));
}

TEST_F(TextTest, TheCutFontKeepsEachLanguagesGlyphForms) {
  Put("strings/Common/more.csv", HEADER + "Bone,Bone,骨,骨,骨,뼈,กระดูก,Кость\n");
  ASSERT_EQ(Faults(), "");
  const Typeface font(Baked("font_cjk.font"));
  std::set<std::string> forms;
  // One code point is drawn for three languages. Equal pictures would fall together in the set, so
  // three entries mean that three distinct forms survived.
  for (const char* language : {"zh", "zh-Hant", "ja"})
    forms.insert(font.Render("骨", language, 48, 64, {}).ToPng());
  EXPECT_EQ(forms.size(), 3);
}

TEST_F(TextTest, RejectsABrokenTranslation) {
  const std::pair<std::string, std::string> cases[] = {
      {HEADER + CATS, "bad.csv:2: Cats is already defined at strings/Common/animals.csv:2"},
      {HEADER + "A,a,a,a,,a,a,a", "bad.csv:2: A in ja: the text is missing"},
      {HEADER + "A,{0},{0},{0},{0},{1},{0},{0}", "A in ko: its placeholders differ"},
      {HEADER + "A,{0},{0},{0},{0},{0},{0},{0", "A in ru: its braces"},
      {HEADER + "A,a,a,a,a,a,猫,a", "A in th: font_thai has no glyph for U+732B"},
      {HEADER + "A,a,a", "bad.csv: line 2: 3 cells for 8 columns"},
      {"key,en\nA,a", "bad.csv: the columns must be"},
  };
  for (const auto& [table, fault] : cases) {
    // Only bad.csv is replaced; animals.csv stays, which is what makes the second Cats a
    // duplicate.
    Put("strings/Common/bad.csv", table);
    EXPECT_THAT(Faults(), testing::HasSubstr(fault));
  }
}

}  // namespace
}  // namespace magpie::bake
