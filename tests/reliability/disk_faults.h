// Stands between SQLite and the system for as long as it lives, and decides the fate of each write to a file.
// There is at most one at a time.
#pragma once

#include <functional>

namespace magpie {

class DiskFaults {
public:
  enum class Fate {
    Written,
    // As on a full disk.
    Refused,
    // The process gets SIGKILL when half of the bytes are written.
    Killed,
  };
  // Is given the write's number, from 1.
  using Judge = std::function<Fate(int write)>;

  explicit DiskFaults(Judge judge);
  DiskFaults(const DiskFaults&) = delete;
  DiskFaults& operator=(const DiskFaults&) = delete;
  ~DiskFaults();
};

}  // namespace magpie
