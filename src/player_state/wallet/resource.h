// An amount of something: the one value type of the economy, used for rewards, costs and pack contents.
// Two resources are equal when they name the same thing, whatever their amounts.
#pragma once

#include <cstddef>
#include <string>

namespace magpie {

struct ResourceType {
  static constexpr int MONEY = 0;
  static constexpr int ITEM = 1;
  static constexpr int VIDEO = 4;  // A cost that is paid by watching a rewarded advert.
};

struct MoneyType {
  static constexpr int ALL = -1;  // Only in messages: every money type may have changed.
  static constexpr int COIN = 1;
  static constexpr int ENERGY = 2;
};

struct ItemType {
  static constexpr int FIND = 1;
  static constexpr int COMPASS = 2;
  static constexpr int MAGNET = 3;
};

struct Resource {
  int resourceType = 0;
  int resourceId = 0;  // A MoneyType or an ItemType.
  int resourceNumber = 0;

  static constexpr Resource Coins(int number) { return {ResourceType::MONEY, MoneyType::COIN, number}; }
  static constexpr Resource Item(int itemId, int number) { return {ResourceType::ITEM, itemId, number}; }

  bool Equals(const Resource& other) const {
    return resourceType == other.resourceType && resourceId == other.resourceId;
  }
  std::size_t GetHashCode() const;
  // Negative when this sorts first: items before money, and higher ids before lower ones.
  int CompareTo(const Resource& other) const;
  Resource Clone() const { return *this; }
  // "<type>_<id>".
  std::string GetUniqueTag() const;
  bool IsFreeCost() const { return resourceType == ResourceType::VIDEO || resourceNumber == 0; }

  bool operator==(const Resource& other) const { return Equals(other); }
  bool operator<(const Resource& other) const { return CompareTo(other) < 0; }
};

}  // namespace magpie
