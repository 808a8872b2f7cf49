#include "engine/text/culture.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/timezone.h>

namespace magpie {
namespace {

constexpr int SIGNIFICANT_DIGITS = 15;

void Check(UErrorCode status) {
  if (U_FAILURE(status)) throw std::runtime_error(fmt::format("Cannot format: {}", u_errorName(status)));
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string result;
  return text.toUTF8String(result);
}

}  // namespace

Culture::Culture(std::string_view name) : _name(name.substr(0, name.find_first_of(".@"))) {
  // ICU marks a name that it cannot parse, such as one with a language of twelve letters or more, as a bogus
  // locale, and its date formats dereference null for one.
  if (_name.empty() || _name == "C" || _name == "POSIX" || icu::Locale(_name.c_str()).isBogus()) {
    _name = "en_US";
  }
}

std::string& Culture::FormatNumber(double value, std::string& buffer) const {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString text =
      icu::number::NumberFormatter::withLocale(_name.c_str())
          .grouping(UNUM_GROUPING_OFF)
          .precision(icu::number::Precision::maxSignificantDigits(SIGNIFICANT_DIGITS))
          .formatDouble(value, status)
          .toString(status);
  Check(status);
  buffer.clear();
  return text.toUTF8String(buffer);
}

std::string Culture::FormatDateTime(std::chrono::milliseconds wallTime) const {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::DateFormat> format(
      icu::DateFormat::createInstanceForSkeleton(u"yMdjms", _name.c_str(), status));
  Check(status);
  format->setTimeZone(*icu::TimeZone::getGMT());
  icu::UnicodeString text;
  format->format(static_cast<UDate>(wallTime.count()), text);
  // Newer culture data puts a narrow no-break space before "PM", which few readers of the text expect.
  return ToUtf8(text.findAndReplace(u"\u202F", u" "));
}

}  // namespace magpie
