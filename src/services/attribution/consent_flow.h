// Whether the consent step has been handled on this install, and the dialog that handles it.
#pragma once

#include <functional>

namespace magpie {

class ConsentFlow {
public:
  // The preference, and its two values; absent means PENDING.
  static constexpr const char* SHOW_CMP = "showCmp";
  static constexpr int HANDLED = 0;
  static constexpr int PENDING = 1;

  static bool HasShowCmpSuccess();
  static void SetShowCmpResult(int result);

  // Shows the consent dialog. The callback, if any, is given what was stored: PENDING after an error.
  static void LoadAndShowCmpFlow(std::function<void(int)> cmpResult = {});
  static void SetUpPolicy();
};

}  // namespace magpie
