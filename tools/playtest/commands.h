// The tool's language, a command a line; docs/playtest_tool.md lists the commands.
#pragma once

#include <string>
#include <string_view>

namespace magpie::playtest {

class Driver;

// Carries the command out and gives its answer, one line of JSON. A bad command does nothing and is answered
// with an error.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace magpie::playtest
