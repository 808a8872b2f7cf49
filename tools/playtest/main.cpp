/*
 * Answers each line of standard input with one line on standard output, using a single driver
 * throughout. It ends when the input does or when output fails. Bad options or a failed launch end
 * it with a message and a failure code, whereas a bad command merely gets an error answer from
 * RunCommand.
 */
#include <cstdlib>
#include <iostream>

#include "platform/system/environment.h"
#include "playtest/arguments.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

namespace magpie::playtest {
namespace {

constexpr const char* USAGE = "Usage: playtest [--size 1080x1920] [--seed 1] [--time 2027-01-15T12:00:00]";
constexpr int LONGEST_SIDE = 8192;

Vec2 ReadSize(std::string text) {
  // Works on its own copy, which also outlives the views into it: "1080x1920" becomes "1080 1920",
  // two plain numbers.
  std::ranges::replace(text, 'x', ' ');
  Arguments sides(text);
  const int width = sides.Number<int>();
  const int height = sides.Number<int>();
  sides.RequireEnd();
  if (std::min(width, height) < 1 || std::max(width, height) > LONGEST_SIDE)
    throw std::invalid_argument(USAGE);
  return {width, height};
}

Driver::Options ReadOptions(std::span<char* const> words) {
  Driver::Options options{.dataFolder = DataFolder::DefaultPath()};
  for (; words.size() >= 2; words = words.subspan(2)) {
    const std::string_view name = words[0];
    if (name == "--size") {
      options.screenSize = ReadSize(words[1]);
    } else if (name == "--seed") {
      options.seed = Arguments(words[1]).Number<std::uint64_t>();
    } else if (name == "--time") {
      options.clock.Set(words[1]);
    } else {
      break;
    }
  }
  // Options go in pairs, so an unknown name or a last one without its value is still here after
  // the loop.
  if (!words.empty()) throw std::invalid_argument(USAGE);
  return options;
}

}  // namespace
}  // namespace magpie::playtest

int main(int argc, char** argv) {
  using namespace magpie::playtest;
  magpie::SurviveFailedWrites();
  try {
    Driver driver(ReadOptions({argv + 1, argv + argc}));
    for (std::string line; std::cout && std::getline(std::cin, line);) {
      // Flushed each time, because a caller may wait for the answer before it sends the next
      // command.
      std::cout << RunCommand(driver, line) << '\n' << std::flush;
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
