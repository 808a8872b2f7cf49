// A designer table as it stands in content/tables/.
#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "bake/pipeline/job.h"
#include "player_state/tables/designer_table.h"

namespace magpie::bake {

// A table's file is named after its class, which is the last part of its key.
inline std::string TablePath(std::string_view key) {
  return fmt::format("tables/{}.csv", key.substr(key.rfind('.') + 1));
}

// Throws a BakeError that names the file.
template <class Table>
Table ReadTableFile(Job& job) {
  const std::string path = TablePath(Table::ASSET_KEY);
  return Blaming(path, [&] { return TableFromCsv<Table>(job.Read(path)); });
}

}  // namespace magpie::bake
