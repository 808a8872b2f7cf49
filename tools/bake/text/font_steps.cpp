#include "bake/text/font_steps.h"

#include "bake/atlases/atlas_writer.h"
#include "bake/pipeline/pipeline.h"
#include "bake/text/languages.h"
#include "bake/text/typeface.h"

namespace magpie::bake {
namespace {

constexpr float NAME_SIZE = 48;
constexpr int NAME_HEIGHT = 64;
constexpr Color NAME_COLOR{0x24 / 255.0f, 0x47 / 255.0f, 0x6B / 255.0f};

// What no string needs to hold, yet the device's formats for dates and prices may write.
constexpr std::u32string_view FORMAT_CHARACTERS = U"年月日时時分秒上下午前後년월일시분초오전후￥₩円元원…";

void AppendRange(std::u32string& characters, char32_t first, char32_t last) {
  for (char32_t character = first; character <= last; ++character) characters += character;
}

// The whole font has 65,000 glyphs; the game shows about a thousand.
void BakeCjkFont(Job& job) {
  std::u32string characters(FORMAT_CHARACTERS);
  AppendRange(characters, U' ', U'~');
  AppendRange(characters, U'Ё', U'ё');
  for (const Language& language : LANGUAGES) characters += DecodeUtf8(language.ownName);
  for (const std::string& table : job.ListAssets(".strings")) characters += DecodeUtf8(job.ReadAsset(table));
  for (const std::string& path : job.List("templates", ".xml")) {
    characters += Blaming(path, [&] { return DecodeUtf8(job.Read(path)); });
  }
  job.Write(fmt::format("{}.font", CJK_FONT.key), Typeface(job.ReadFont(CJK_FONT.file)).Subset(characters));
}

// The language list shows all scripts at once, which the game's single fallback font could not.
void BakeLanguageNames(Job& job) {
  std::vector<AtlasSprite> sprites;
  for (const Language& language : LANGUAGES) {
    const Typeface face(job.ReadFont(language.font->file));
    sprites.push_back({fmt::format("language_{}", language.code),
                       face.Render(language.ownName, language.code, NAME_SIZE, NAME_HEIGHT, NAME_COLOR)});
  }
  WriteAtlas(job, "atlas_language", sprites);
}

}  // namespace

void AddFontSteps(Pipeline& pipeline) {
  // These are small enough to go in whole, which lets the player type whatever they cover.
  for (const FontSource& font : {LATIN_FONT, THAI_FONT}) {
    pipeline.Add(std::string(font.key), Stage::Sources,
                 [font](Job& job) { job.Write(fmt::format("{}.font", font.key), job.ReadFont(font.file)); });
  }
  pipeline.Add(std::string(CJK_FONT.key), Stage::Derived, BakeCjkFont);
  pipeline.Add("atlas_language", Stage::Sources, BakeLanguageNames);
}

}  // namespace magpie::bake
