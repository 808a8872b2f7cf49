// A command line of words and options, where each `--option` takes all the words up to the next one.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace magpie::bake {

class Arguments {
public:
  // Throws std::runtime_error for an option that is not among the known ones.
  Arguments(std::span<char*> words, std::span<const std::string_view> known);

  bool Has(const std::string& option) const { return _options.contains(option); }
  // The option "" holds the words before the first one. Empty for an option that is not given.
  std::vector<std::string> Words(const std::string& option) const;
  // These throw std::runtime_error when the option is given with the wrong number of words.
  std::optional<std::string> Word(const std::string& option) const;
  std::optional<std::vector<float>> Numbers(const std::string& option, size_t count) const;
  std::optional<float> Number(const std::string& option) const;

private:
  std::map<std::string, std::vector<std::string>> _options;
};

}  // namespace magpie::bake
