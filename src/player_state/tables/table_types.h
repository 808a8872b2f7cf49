// The list of all designer tables, for the code that handles any of them: the bake and the asset decoder.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/assets/asset.h"

namespace magpie {

struct TableType {
  std::string_view key;  // The asset key, which is the table's ASSET_KEY.
  // Reads the rows; the lookups wait for OnLoaded.
  std::shared_ptr<Asset> (*read)(std::string_view csv);
};

std::span<const TableType> TableTypes();

// Throws when no table has that key or the text is not that table's.
std::shared_ptr<Asset> ReadTable(std::string_view key, std::string_view csv);

}  // namespace magpie
