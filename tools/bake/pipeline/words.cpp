/*
 * Cuts short text into words and turns them into floats. ParseNumbers passes each word of Split to
 * ParseNumber, so one bad word throws and no partial list comes back.
 */
#include "bake/pipeline/words.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/try_parse.h"

namespace magpie::bake {

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> words;
  for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
    const auto end = text.find_first_of(separators, start);
    words.emplace_back(text.substr(start, end - start));
    // After the last word end is npos: substr has then taken the rest of the text, and a search
    // from npos finds nothing, which ends the loop.
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

float ParseNumber(std::string_view text) {
  const std::optional<float> number = TryParse<float>(text);
  if (!number) throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
  return *number;
}

std::vector<float> ParseNumbers(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string& word : Split(text, ", \t\r\n")) numbers.push_back(ParseNumber(word));
  return numbers;
}

}  // namespace magpie::bake
