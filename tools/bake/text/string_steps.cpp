/*
 * Merges the CSV files of each folder below "strings" into one table per folder and checks the
 * rows on the way. BakeTable reads the fonts once, then hands each language's cell to
 * CheckTranslation along with the English one. Cell positions follow the order of LANGUAGES, which
 * is why the header row must match exactly.
 */
#include "bake/text/string_steps.h"

#include <cctype>
#include <map>
#include <set>

#include "bake/pipeline/pipeline.h"
#include "bake/text/languages.h"
#include "bake/text/typeface.h"
#include "engine/assets/csv.h"

namespace magpie::bake {
namespace {

using Typefaces = std::map<const FontSource*, Typeface>;

// The argument numbers that a text uses, as in "{0}" or "{1:plural:day|days}".
std::set<int> Placeholders(std::string_view text) {
  // A set, so a translation may reorder or repeat its arguments: "{1} of {0}" matches "{0} of
  // {1}".
  std::set<int> numbers;
  int depth = 0;
  // Stops as soon as a brace closes too early, so "}{" fails although its counts are equal.
  for (std::size_t i = 0; i < text.size() && depth >= 0; ++i) {
    if (text[i] == '}') --depth;
    if (text[i] != '{') continue;
    ++depth;
    if (i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
      // stoi stops at the first character that is not a digit, so "1:plural:day|days}" gives 1.
      numbers.insert(std::stoi(std::string(text.substr(i + 1))));
    }
  }
  if (depth != 0) throw std::runtime_error("its braces do not pair up");
  return numbers;
}

// Line breaks and the marks that only steer them are never drawn.
bool IsInvisible(char32_t character) {
  constexpr std::u32string_view INVISIBLE = U"\n\u200B\u2060";
  return INVISIBLE.find(character) != std::u32string_view::npos;
}

// The first failed test ends the check. English goes through it as well and is compared with
// itself, so a blank English text or one with unpaired braces is caught too.
void CheckTranslation(const std::string& text, const std::string& english, const Language& language,
                      const Typefaces& faces) {
  if (text.find_first_not_of(' ') == std::string::npos) throw std::runtime_error("the text is missing");
  if (Placeholders(text) != Placeholders(english)) {
    throw std::runtime_error("its placeholders differ from the English ones");
  }
  for (const char32_t character : DecodeUtf8(text)) {
    if (IsInvisible(character) || faces.at(&LATIN_FONT).Has(character) ||
        faces.at(language.font).Has(character)) {
      continue;
    }
    throw std::runtime_error(
        fmt::format("{} has no glyph for U+{:04X}", language.font->key, unsigned{character}));
  }
}

void BakeTable(Job& job, const std::string& table) {
  std::vector<std::string> columns{"key"};
  Typefaces faces;
  for (const Language& language : LANGUAGES) {
    columns.emplace_back(language.code);
    // Several languages share a font, so each file is read once. English brings in the Latin font,
    // which CheckTranslation looks up for every language.
    if (!faces.contains(language.font)) faces.emplace(language.font, job.ReadFont(language.font->file));
  }

  std::string merged = Csv::FormatRow(columns);
  // Lives across all files of the table, so a key repeated in another file is found and its first
  // place named.
  std::map<std::string, std::string> whereByKey;
  for (const std::string& path : job.List("strings/" + table, ".csv")) {
    job.Check(path, [&] {
      const Csv topic = Csv::Parse(job.Read(path));
      if (topic.columns != columns) throw BakeError(path, "the columns must be {}", fmt::join(columns, ","));
      for (const Csv::Row& row : topic.rows) {
        const std::string& key = row.cells[0];
        const std::string where = fmt::format("{}:{}", path, row.line);
        if (key.empty()) job.Report(BakeError(where, "the key is missing"));
        if (const auto [first, isNew] = whereByKey.emplace(key, where); !isNew) {
          job.Report(BakeError(where, "{} is already defined at {}", key, first->second));
        }
        // Cell 0 is the key, so language i is in cell i + 1 and English in cell 1. Each cell has
        // its own Check, so one bad translation does not hide the next.
        for (std::size_t i = 0; i < LANGUAGES.size(); ++i) {
          job.Check(fmt::format("{}: {} in {}", where, key, LANGUAGES[i].code),
                    [&] { CheckTranslation(row.cells[i + 1], row.cells[1], LANGUAGES[i], faces); });
        }
        // Rows with faults are merged too; the job holds the faults.
        merged += Csv::FormatRow(row.cells);
      }
    });
  }
  job.Write(table + ".strings", merged);
}

}  // namespace

void AddStringSteps(Pipeline& pipeline) {
  for (const std::string& table : pipeline.Subfolders("strings")) {
    // The folder "strings/Common" gives the step "strings_Common" and the asset "Common.strings".
    // The name is captured by value, since the step may run after the loop's string is gone.
    pipeline.Add("strings_" + table, Stage::Sources, [table](Job& job) { BakeTable(job, table); });
  }
}

}  // namespace magpie::bake
