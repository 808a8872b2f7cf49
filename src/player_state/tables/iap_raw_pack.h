// The table of the packs that hold a single reward.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/constants/booster_type.h"
#include "foundation/utils/ordered_map.h"
#include "player_state/tables/designer_table.h"
#include "player_state/wallet/resource.h"

namespace magpie {

class IAPRawPack : public DesignerTable {
public:
  static constexpr std::string_view ASSET_KEY = "Game.Scripts.Csv.IAPRawPack";

  struct Entry {
    std::string productId;
    Resource reward;
  };

  explicit IAPRawPack(std::vector<Entry> rows) : _data(std::move(rows)) {}
  static std::vector<Entry> ReadRows(std::string_view text);

  static std::string GetRewardKey(int resourceType, int resourceId);
  // The first packs that hold the booster's item, in row order; nothing when no pack does.
  std::optional<std::vector<Entry>> GetRawPacksForMiniShop(BoosterType boosterType, int packNumber) const;

  OrderedMap<std::string, Entry> data;
  // By GetRewardKey, the groups and the packs within them in row order.
  OrderedMap<std::string, std::vector<Entry>> sortedDataByReward;

private:
  void Convert() override;

  std::vector<Entry> _data;
};

}  // namespace magpie
