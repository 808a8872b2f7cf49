// The table of the packs that bundle several rewards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/utils/ordered_map.h"
#include "player_state/tables/designer_table.h"
#include "player_state/wallet/resource.h"

namespace magpie {

class IAPEventPack : public DesignerTable {
public:
  static constexpr std::string_view ASSET_KEY = "Game.Scripts.Csv.IAPEventPack";

  struct Entry {
    std::string productId;
    std::vector<Resource> rewards;
    std::vector<Resource> _rewards;  // As imported; empty once `rewards` is built.
  };

  explicit IAPEventPack(std::vector<Entry> rows) : _data(std::move(rows)) {}
  static std::vector<Entry> ReadRows(std::string_view text);

  OrderedMap<std::string, Entry> data;

private:
  void Convert() override;

  std::vector<Entry> _data;
};

}  // namespace magpie
