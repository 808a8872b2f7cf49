// The words of a command, taken one by one. Whatever is missing, malformed or left over is a
// std::invalid_argument that says so.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/try_parse.h"

namespace magpie::playtest {

class Arguments {
public:
  // The line must outlive this.
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return _rest.empty(); }
  void RequireEnd() const;

  std::string_view Word();
  // All that is left, with its blanks.
  std::string_view Rest();
  // Two numbers.
  Vec2 Point();
  // A number that a screen position or distance could be.
  float Pixels();
  // "on" or "off".
  bool Switch() { return Choice<bool>({{"on", true}, {"off", false}}); }

  template <class T>
  T Number() {
    const std::string_view word = Word();
    const std::optional<T> value = TryParse<T>(word);
    if (!value) Reject(word);
    return *value;
  }

  template <class T>
  T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) {
    const std::string_view word = Word();
    for (const auto& [name, value] : choices) {
      if (name == word) return value;
    }
    Reject(word);
  }

private:
  [[noreturn]] static void Reject(std::string_view word);

  std::string_view _rest;
};

}  // namespace magpie::playtest
