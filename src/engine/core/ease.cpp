/*
 * Turns linear progress into eased progress, and finds a curve by its name. The Out curves of the
 * fifth-power and Back kinds are their In curves run backwards, as 1 - f(1 - t), so each pair
 * shares a helper.
 */
#include "engine/core/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace magpie {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

float Fifth(float t) {
  return t * t * t * t * t;
}

// Dips below 0 first: at t = 0.42 it gives about -0.1.
float PullBack(float t) {
  constexpr float TENTH_OVERSHOOT = 1.70158f;
  return t * t * ((TENTH_OVERSHOOT + 1) * t - TENTH_OVERSHOOT);
}

}  // namespace

float ApplyEase(Ease ease, float t) {
  // Progress outside the range is held at the ends, which come out exact.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::InQuint:
      return Fifth(t);
    case Ease::OutQuint:
      return 1 - Fifth(1 - t);
    case Ease::InOutQuint:
      // Each half is a squeezed curve: 0.25 gives 0.5^5 / 2 = 0.015625, and 0.75 gives 0.984375.
      return t < 0.5f ? Fifth(2 * t) / 2 : 1 - Fifth(2 - 2 * t) / 2;
    case Ease::OutSine:
      return std::sin(t * PI / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * PI)) / 2;
    case Ease::InBack:
      return PullBack(t);
    case Ease::OutBack:
      return 1 - PullBack(1 - t);
  }
  return t;
}

Ease ParseEase(std::string_view name) {
  // The position found becomes the enum value, so this list must keep the order of `Ease`.
  constexpr std::array<std::string_view, 11> NAMES{"Linear",    "InQuad",   "OutQuad",    "InCubic",
                                                   "InQuint",   "OutQuint", "InOutQuint", "OutSine",
                                                   "InOutSine", "InBack",   "OutBack"};
  const auto found = std::ranges::find(NAMES, name);
  if (found == NAMES.end()) throw std::runtime_error("Unknown ease " + std::string(name));
  return static_cast<Ease>(found - NAMES.begin());
}

}  // namespace magpie
