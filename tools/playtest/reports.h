// The JSON that the tool answers with. Scripts rely on it: add to it, but change nothing.
#pragma once

#include <string>
#include <string_view>

#include "playtest/perf_meter.h"
#include "playtest/snapshot.h"

namespace magpie::playtest {

// Each is one line.
std::string ToJson(const Snapshot& snapshot);
std::string ToJson(const PerfReport& report);
std::string ErrorJson(std::string_view message);

}  // namespace magpie::playtest
