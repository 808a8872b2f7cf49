// The numbering of item variants: the hundreds of an id name the kind of booster.
#pragma once

#include "foundation/constants/booster_type.h"

namespace magpie {

class ResourceUtils {
public:
  static constexpr int DEFAULT_MASCOT_ID = 101;

  static constexpr int GetItemType(int itemId) { return itemId / IDS_PER_TYPE; }
  static constexpr bool IsFindItem(int itemId) { return Is(itemId, BoosterType::FIND); }
  static constexpr bool IsCompassItem(int itemId) { return Is(itemId, BoosterType::COMPASS); }
  static constexpr bool IsMagnetItem(int itemId) { return Is(itemId, BoosterType::MAGNET); }

private:
  static constexpr int IDS_PER_TYPE = 100;

  static constexpr bool Is(int itemId, BoosterType type) {
    return GetItemType(itemId) == static_cast<int>(type);
  }
};

}  // namespace magpie
