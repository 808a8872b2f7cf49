// The kinds of pack in the catalogue; each has a table of its own for the contents.
#pragma once

namespace magpie {

struct IAPProductType {
  static constexpr int UNDEFINED = -1;
  static constexpr int RAW_PACK = 1;
  static constexpr int REMOVE_ADS = 2;
  static constexpr int EVENT_PACK = 3;
};

}  // namespace magpie
