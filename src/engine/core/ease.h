// The curves along which tweens and keyframes move.
#pragma once

#include <string_view>

namespace magpie {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InCubic,
  InQuint,
  OutQuint,
  InOutQuint,
  OutSine,
  InOutSine,
  InBack,
  OutBack
};

// Takes 0 to 0 and 1 to 1. The Back eases overshoot in between.
float ApplyEase(Ease ease, float t);

// By the member's name. Throws std::runtime_error for any other.
Ease ParseEase(std::string_view name);

}  // namespace magpie
