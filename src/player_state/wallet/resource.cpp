/*
 * Gives resources their hash, sort order and text tag, all from type and id without the amount.
 */
#include "player_state/wallet/resource.h"

#include <utility>

#include <fmt/format.h>

namespace magpie {

std::size_t Resource::GetHashCode() const {
  constexpr std::size_t MIXER = 397;
  return (static_cast<std::size_t>(resourceType) * MIXER) ^ static_cast<std::size_t>(resourceId);
}

int Resource::CompareTo(const Resource& other) const {
  if (Equals(other)) {
    return 0;
  }
  // The comparison is reversed to sort downwards: item 3 comes before item 1, and both before
  // coins.
  return std::pair(resourceType, resourceId) > std::pair(other.resourceType, other.resourceId) ? -1 : 1;
}

std::string Resource::GetUniqueTag() const {
  return fmt::format("{}_{}", resourceType, resourceId);
}

}  // namespace magpie
