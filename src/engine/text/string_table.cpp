/*
 * Reads a CSV file into rows sorted by key and looks up a cell by key and locale code. The column
 * list keeps the key column, so a position in it is also the position in a row's cells.
 */
#include "engine/text/string_table.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/csv.h"

namespace magpie {

std::shared_ptr<Asset> StringTable::Decode(const AssetFile& file) {
  return std::make_shared<StringTable>(file.bytes);
}

StringTable::StringTable(std::string_view csv) {
  Csv table = Csv::Parse(csv);
  const size_t keyColumn = table.Column("key");
  _columns = std::move(table.columns);
  for (Csv::Row& row : table.rows) {
    // Copied because the cells are moved into the map while the error message still needs the key.
    const std::string key = row.cells[keyColumn];
    if (!_rows.emplace(key, std::move(row.cells)).second) {
      throw std::runtime_error(fmt::format("line {}: the key {} comes twice", row.line, key));
    }
  }
}

const std::string* StringTable::Find(std::string_view key, std::string_view localeCode) const {
  const auto row = _rows.find(key);
  const auto column = std::ranges::find(_columns, localeCode);
  if (row == _rows.end() || column == _columns.end()) return nullptr;
  const std::string& text = row->second[column - _columns.begin()];
  // The pointer leads into the table and is good only as long as the table lives.
  return text.empty() ? nullptr : &text;
}

}  // namespace magpie
