/*
 * Sorts the words of a command line into one list for each option, all in the constructor. The
 * getters only look those lists up, and check the number of words when asked.
 */
#include "bake/preview/arguments.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/ranges.h>

#include "bake/pipeline/words.h"

namespace magpie::bake {

Arguments::Arguments(std::span<char*> words, std::span<const std::string_view> known) {
  std::string option;
  for (const std::string word : words) {
    // A negative number such as -5 has a single dash and so remains a word.
    if (!word.starts_with("--")) {
      // "3 --zoom 8 --grid" puts 3 under "", 8 under --zoom and nothing under --grid.
      _options[option].push_back(word);
      continue;
    }
    if (std::ranges::count(known, word) == 0) {
      throw std::runtime_error(fmt::format("{} is none of {}", word, fmt::join(known, " ")));
    }
    option = word;
    // Makes the entry even when no word follows, or Has would miss a bare --grid.
    _options[option];
  }
}

std::vector<std::string> Arguments::Words(const std::string& option) const {
  return Has(option) ? _options.at(option) : std::vector<std::string>();
}

std::optional<std::string> Arguments::Word(const std::string& option) const {
  if (!Has(option)) return std::nullopt;
  if (_options.at(option).size() != 1) throw std::runtime_error(fmt::format("{} takes one word", option));
  return _options.at(option).front();
}

std::optional<std::vector<float>> Arguments::Numbers(const std::string& option, size_t count) const {
  if (!Has(option)) return std::nullopt;
  // Joined first, so that the numbers may be spread over words in any way: "0,0 10 20" is three
  // words but four numbers.
  std::vector<float> numbers = ParseNumbers(fmt::format("{}", fmt::join(_options.at(option), " ")));
  if (numbers.size() != count) throw std::runtime_error(fmt::format("{} takes {} number(s)", option, count));
  return numbers;
}

std::optional<float> Arguments::Number(const std::string& option) const {
  const auto numbers = Numbers(option, 1);
  return numbers ? std::optional(numbers->front()) : std::nullopt;
}

}  // namespace magpie::bake
