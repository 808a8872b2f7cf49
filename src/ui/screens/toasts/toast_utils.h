// Short messages that float over everything else for a moment.
#pragma once

#include <string>

namespace magpie {

class ToastUtils {
public:
  // The duration is in seconds.
  static void Show(std::string content, float duration);
};

}  // namespace magpie
