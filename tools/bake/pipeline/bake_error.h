// A fault in the content, in words for the person who edits it: "art/ui/panel.svg: data-border: ...".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace magpie::bake {

class BakeError : public std::runtime_error {
public:
  // `where` names the file, and the line or the object in it.
  template <class... Arguments>
  BakeError(std::string_view where, fmt::format_string<Arguments...> fault, Arguments&&... arguments)
      : std::runtime_error(
            fmt::format("{}: {}", where, fmt::format(fault, std::forward<Arguments>(arguments)...))) {}
};

// Runs the action and gives its result. An error that does not yet say where it lies is blamed on `where`.
template <class Action>
decltype(auto) Blaming(std::string_view where, Action&& action) {
  try {
    return std::forward<Action>(action)();
  } catch (const BakeError&) {
    throw;
  } catch (const std::exception& error) {
    throw BakeError(where, "{}", error.what());
  }
}

}  // namespace magpie::bake
