#include "engine/core/log.h"

#include <array>
#include <cstdio>

namespace magpie {
namespace {

// The log outlives any application, because start-up and shut-down write to it.
const Log::Sink* s_sink = nullptr;

}  // namespace

Log::Redirect::Redirect(Sink sink) : _sink(std::move(sink)), _outer(std::exchange(s_sink, &_sink)) {}

Log::Redirect::~Redirect() {
  s_sink = _outer;
}

void Log::Write(LogLevel level, std::string_view line) {
  if (s_sink) {
    (*s_sink)(level, line);
  } else {
    WriteToStandardError(level, line);
  }
}

void Log::WriteToStandardError(LogLevel level, std::string_view line) {
  constexpr std::array NAMES{"info", "warning", "error", "exception"};
  std::fprintf(stderr, "%s: %.*s\n", NAMES[static_cast<size_t>(level)], static_cast<int>(line.size()),
               line.data());
}

}  // namespace magpie
