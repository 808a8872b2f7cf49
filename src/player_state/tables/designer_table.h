// What all designer tables share. A table is made from its rows; its Convert() then builds the lookups, once.
// That may log, so a table from the asset store converts on the main thread, when its load ends.
#pragma once

#include <string_view>
#include <utility>

#include "engine/assets/asset.h"

namespace magpie {

class DesignerTable : public Asset {
public:
  // Throws when the rows make no valid table.
  void OnLoaded() final {
    if (!std::exchange(_isConverted, true)) Convert();
  }

private:
  virtual void Convert() = 0;

  bool _isConverted = false;
};

// A table ready for use. Throws, naming the row and the column, when the text is not that table's.
template <class Table>
Table TableFromCsv(std::string_view text) {
  Table table(Table::ReadRows(text));
  table.OnLoaded();
  return table;
}

}  // namespace magpie
