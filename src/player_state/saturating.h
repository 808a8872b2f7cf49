// Arithmetic for amounts and counters that come from a save, where any value may stand: a result that does
// not fit stops at the nearest limit instead of wrapping round.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace magpie {

constexpr int Saturated(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) {
  return Saturated(std::int64_t{a} + b);
}

constexpr int SaturatingSub(int a, int b) {
  return Saturated(std::int64_t{a} - b);
}

// An amount that is not a number adds nothing.
inline double SaturatingAdd(double total, double amount) {
  using Limits = std::numeric_limits<double>;
  return std::isnan(amount) ? total : std::clamp(total + amount, Limits::lowest(), Limits::max());
}

}  // namespace magpie
