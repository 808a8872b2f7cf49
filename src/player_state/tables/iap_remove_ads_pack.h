// The table of the packs that switch banners and interstitials off, for a while or for good.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/utils/ordered_map.h"
#include "player_state/tables/designer_table.h"
#include "player_state/wallet/resource.h"

namespace magpie {

class IAPRemoveAdsPack : public DesignerTable {
public:
  static constexpr std::string_view ASSET_KEY = "Game.Scripts.Csv.IAPRemoveAdsPack";

  struct Entry {
    std::string productId;
    int intervalTime = 0;  // Seconds without adverts, unless the pack is for ever.
    int intervalTryTime = 0;
    bool isRemoveForever = false;
    std::vector<Resource> rewards;
    std::vector<Resource> _rewards;  // As imported; empty once `rewards` is built.
  };

  explicit IAPRemoveAdsPack(std::vector<Entry> rows) : _data(std::move(rows)) {}
  static std::vector<Entry> ReadRows(std::string_view text);

  OrderedMap<std::string, Entry> data;

private:
  void Convert() override;

  std::vector<Entry> _data;
};

}  // namespace magpie
