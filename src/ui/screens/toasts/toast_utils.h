// Short messages that float over everything. Toasts neither queue nor replace one another.
#pragma once

#include <string>

namespace magpie {

class ToastUtils {
public:
  // Seconds.
  static constexpr float DURATION_SHORT = 0;
  static constexpr float DURATION_MEDIUM = 1;
  static constexpr float DURATION_LONG = 1.5f;

  // Returns at once. If the toast cannot be shown, that is only logged.
  static void Show(std::string content, float duration = DURATION_MEDIUM);
  static void ShowComingSoon();
};

}  // namespace magpie
