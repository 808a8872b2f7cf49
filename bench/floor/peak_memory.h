// The most memory that this process has had resident.
#pragma once

#include <fstream>
#include <string>

namespace magpie::bench {

// Unlike getrusage, this does not start at the parent's figure.
inline long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  long kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") status >> kilobytes;
  }
  return kilobytes;
}

}  // namespace magpie::bench
