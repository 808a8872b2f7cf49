/*
 * Cuts a command into words from the front of one shrinking view. The view stays trimmed at both
 * ends, so empty means that nothing is left. Number and Choice build on Word, and Word on Rest,
 * whose check for a missing word serves them all.
 */
#include "playtest/arguments.h"

#include <cmath>

#include <fmt/format.h>

namespace magpie::playtest {
namespace {

constexpr std::string_view BLANKS = " \t\r";
constexpr float FARTHEST_PIXEL = 1e6f;

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(BLANKS);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
}

}  // namespace

Arguments::Arguments(std::string_view line) : _rest(Trim(line)) {}

void Arguments::RequireEnd() const {
  if (!IsEmpty()) Reject(_rest);
}

std::string_view Arguments::Word() {
  const std::string_view rest = Rest();
  // The last word has no blank after it; find_first_of then gives npos and substr takes
  // everything.
  const std::string_view word = rest.substr(0, rest.find_first_of(BLANKS));
  _rest = Trim(rest.substr(word.size()));
  return word;
}

std::string_view Arguments::Rest() {
  if (IsEmpty()) throw std::invalid_argument("A word is missing");
  return std::exchange(_rest, {});
}

Vec2 Arguments::Point() {
  const float x = Pixels();
  return {x, Pixels()};
}

float Arguments::Pixels() {
  const auto pixels = Number<float>();
  if (std::abs(pixels) > FARTHEST_PIXEL) Reject(fmt::to_string(pixels));
  return pixels;
}

void Arguments::Reject(std::string_view word) {
  throw std::invalid_argument(fmt::format("Unexpected \"{}\"", word));
}

}  // namespace magpie::playtest
