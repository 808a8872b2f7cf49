// For the operations that cannot go on without a designer table.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/task.h"
#include "foundation/loading/game_loader.h"

namespace magpie {

// Never gives null: fails instead when the table does not load.
template <class Table>
Task<std::shared_ptr<const Table>> RequireTable() {
  std::shared_ptr<const Table> table = co_await GameLoader::Load<Table>();
  if (!table) {
    throw std::runtime_error("The table " + std::string(Table::ASSET_KEY) + " did not load");
  }
  co_return table;
}

}  // namespace magpie
