/*
 * Reads the single-reward packs and indexes them twice: by product id, and in groups that share a
 * reward, which the mini shop draws from.
 */
#include "player_state/tables/iap_raw_pack.h"

#include <algorithm>

#include "foundation/utils/collection_extension.h"
#include "foundation/utils/level_extension.h"
#include "player_state/tables/sheet.h"

namespace magpie {

std::vector<IAPRawPack::Entry> IAPRawPack::ReadRows(std::string_view text) {
  return Sheet(text).Read(Column{"productId", &Entry::productId}, Column{"reward", &Entry::reward});
}

void IAPRawPack::Convert() {
  for (const Entry& entry : _data) {
    CollectionExtension::AddWithLog(data, entry.productId, entry);
    sortedDataByReward[entry.reward.GetUniqueTag()].push_back(entry);
  }
}

std::string IAPRawPack::GetRewardKey(int resourceType, int resourceId) {
  // No amount is given here, while the rewards grouped by Convert have one. The two keys meet only
  // as long as the tag leaves the amount out.
  return Resource{resourceType, resourceId}.GetUniqueTag();
}

std::optional<std::vector<IAPRawPack::Entry>> IAPRawPack::GetRawPacksForMiniShop(BoosterType boosterType,
                                                                                 int packNumber) const {
  const std::vector<Entry>* packs = sortedDataByReward.TryGet(
      GetRewardKey(ResourceType::ITEM, LevelExtension::ParseToItemType(boosterType)));
  if (!packs) {
    return std::nullopt;
  }
  // With 3 packs, a request for 5 gives 3, and one for -1 gives an empty list, which is not the
  // same as nothing.
  const int count = std::clamp(packNumber, 0, static_cast<int>(packs->size()));
  // The parentheses matter: braces would make a vector of the two iterators.
  return std::vector(packs->begin(), packs->begin() + count);
}

}  // namespace magpie
