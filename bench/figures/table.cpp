/*
 * Formats figures as rows of a table on standard output. Each kind of figure reaches its own
 * verdict, which still holds at exactly the limit, and hands finished text to Add, which prints
 * the row and folds the verdict into the total.
 */
#include "figures/table.h"

#include <cstdio>

#include <fmt/format.h>

namespace magpie::bench {
namespace {

constexpr const char* ROW = "{:<50}{:>22}{:>12}{:>10}  {}\n";

}  // namespace

Table::Table() {
  fmt::print(ROW, "", "measured", "floor", "limit", "");
}

void Table::AddTimes(std::string_view name, double milliseconds, double floor, double factor) {
  // 6 ms against a floor of 2 ms reads "6.00 ms = 3.00 x" and holds for a factor of 3.
  Add(name, fmt::format("{:.2f} ms = {:.2f} x", milliseconds, milliseconds / floor),
      fmt::format("{:.2f} ms", floor), fmt::format("{} x", factor), milliseconds <= floor * factor);
}

void Table::AddAbove(std::string_view name, double megabytes, double floor, double allowance) {
  Add(name, fmt::format("{:.0f} MB = {:+.0f} MB", megabytes, megabytes - floor),
      fmt::format("{:.0f} MB", floor), fmt::format("+{} MB", allowance), megabytes <= floor + allowance);
}

void Table::AddCount(std::string_view name, double count, int limit) {
  Add(name, fmt::to_string(count), "", fmt::to_string(limit), count <= limit);
}

void Table::Add(std::string_view name, std::string_view measured, std::string_view floor,
                std::string_view limit, bool holds) {
  fmt::print(ROW, name, measured, floor, limit, holds ? "ok" : "MISSED");
  std::fflush(stdout);
  // One miss stays: no later row can turn this back to true.
  _haveAllHeld &= holds;
}

}  // namespace magpie::bench
