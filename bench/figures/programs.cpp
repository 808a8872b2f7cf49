/*
 * Launches other programs through a shell pipe and takes the figures from the lines they print.
 * The bare window answers with one line of two numbers. A start is timed until its first line
 * arrives, and each further line until the pipe closes counts as a frame shown while minimised.
 */
#include "figures/programs.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "support/temporary_folder.h"

namespace magpie::bench {
namespace {

constexpr int FLOOR_FRAMES = 100;

class Output {
public:
  explicit Output(const std::string& command)
      : _command(command), _pipe(popen(command.c_str(), "r"), pclose) {}  // NOLINT(cert-env33-c)

  // Gives nothing at the end of the output, and likewise when the pipe did not open.
  std::optional<std::string> NextLine() {
    std::array<char, 128> line{};
    if (!_pipe || !std::fgets(line.data(), line.size(), _pipe.get())) return std::nullopt;
    return line.data();
  }
  std::string RequireLine() {
    if (const auto line = NextLine()) return *line;
    throw std::runtime_error("No answer from " + _command);
  }

private:
  std::string _command;
  std::unique_ptr<FILE, int (*)(FILE*)> _pipe;
};

Start MeasureStart(const char* program) {
  // Declared before the output, so that it goes only after pclose has waited for the program.
  const TemporaryFolder data;
  const auto launch = std::chrono::steady_clock::now();
  Output output(fmt::format("XDG_DATA_HOME='{}' LD_PRELOAD='{}' exec '{}' 2>/dev/null", data.Path().string(),
                            WINDOW_PROBE, program));
  // Blocks until the window probe reports the first picture; the clock is read right after it.
  output.RequireLine();
  Start start{std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launch).count()};
  while (output.NextLine()) ++start.framesWhileMinimised;
  return start;
}

}  // namespace

Floor Floor::Measure() {
  Floor floor;
  double kilobytes = 0;
  std::istringstream(Output(fmt::format("'{}' {}", BARE_WINDOW_PROGRAM, FLOOR_FRAMES)).RequireLine()) >>
      floor.frameMilliseconds >> kilobytes;
  floor.peakMegabytes = kilobytes / 1024;
  return floor;
}

Start Start::OfBareWindow() {
  return MeasureStart(BARE_WINDOW_PROGRAM);
}

Start Start::OfGame() {
  return MeasureStart(GAME_PROGRAM);
}

}  // namespace magpie::bench
