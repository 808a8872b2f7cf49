#include "engine/text/line_breaker.h"

#include <stdexcept>

#include <fmt/format.h>
#include <unicode/brkiter.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>

namespace magpie {
namespace {

void Check(UErrorCode status) {
  if (U_FAILURE(status)) throw std::runtime_error(fmt::format("Cannot break lines: {}", u_errorName(status)));
}

bool IsLetterOf(UScriptCode script, UChar32 character) {
  return uscript_hasScript(character, script) && u_isalpha(character);
}

// The standard rules allow a break around every Korean syllable, and at times between the stem of a Japanese
// word and its ending.
bool SplitsWord(UText* text, int32_t offset) {
  const UChar32 after = utext_char32At(text, offset);
  const UChar32 before = utext_previous32From(text, offset);
  if (IsLetterOf(USCRIPT_HAN, before) && IsLetterOf(USCRIPT_HIRAGANA, after)) return true;
  return !u_isUWhiteSpace(before) &&
         (IsLetterOf(USCRIPT_HANGUL, before) || IsLetterOf(USCRIPT_HANGUL, after));
}

}  // namespace

struct LineBreaker::Rules {
  std::unique_ptr<icu::BreakIterator> iterator;
  icu::LocalUTextPointer text;
};

LineBreaker::LineBreaker() : _rules(std::make_unique<Rules>()) {}

LineBreaker::~LineBreaker() = default;

const std::vector<bool>& LineBreaker::Find(std::string_view text, std::string_view language) {
  UErrorCode status = U_ZERO_ERROR;
  if (!_rules->iterator || language != _language) {
    _language = language;
    // Japanese keeps its phrases together, and no line starts with a small kana or a long-vowel mark.
    const icu::Locale locale(language == "ja" ? "ja@lb=strict;lw=phrase" : _language.c_str());
    _rules->iterator.reset(icu::BreakIterator::createLineInstance(locale, status));
    Check(status);
  }
  _rules->text.adoptInstead(
      utext_openUTF8(_rules->text.orphan(), text.data(), static_cast<int64_t>(text.size()), &status));
  icu::BreakIterator& iterator = *_rules->iterator;
  iterator.setText(_rules->text.getAlias(), status);
  Check(status);

  _breaks.assign(text.size() + 1, false);
  for (int32_t offset = iterator.next(); offset != icu::BreakIterator::DONE; offset = iterator.next()) {
    _breaks[offset] = !SplitsWord(_rules->text.getAlias(), offset);
  }
  return _breaks;
}

}  // namespace magpie
