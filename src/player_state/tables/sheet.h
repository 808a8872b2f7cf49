// The text of a designer table: a header that names the columns, then a row a line. Lines that start with
// "#" are comments. A table reads its rows by listing its columns; a field that is not listed is derived.
//
// Cells hold whole numbers, decimals, "true" or "false", text, resources ("coin:100", "energy:5", "find:3",
// "compass:1", "magnet:1", "video:1") or lists of these separated by ";". Whatever is wrong throws
// std::runtime_error with the row and the column.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/csv.h"
#include "player_state/wallet/resource.h"

namespace magpie {

template <class Row, class Value>
struct Column {
  std::string_view name;
  Value Row::* field;
};

class Sheet {
public:
  explicit Sheet(std::string_view text, char arraySeparator = ';');

  // The header must name exactly these columns, in this order.
  template <class Row, class... Value>
  std::vector<Row> Read(Column<Row, Value>... columns) const {
    CheckHeader({columns.name...});
    std::vector<Row> result;
    for (const Csv::Row& row : _csv.rows) {
      Row& entry = result.emplace_back();
      std::size_t index = 0;
      ((Parse({row.cells[index], row.line, columns.name}, entry.*columns.field), ++index), ...);
    }
    return result;
  }

private:
  struct Cell {
    std::string_view text;
    int row;
    std::string_view column;

    [[noreturn]] void Fail(std::string_view expected) const;
  };

  void CheckHeader(std::initializer_list<std::string_view> columns) const;
  std::vector<Cell> Split(const Cell& cell) const;

  static void Parse(const Cell& cell, int& value);
  static void Parse(const Cell& cell, float& value);
  static void Parse(const Cell& cell, bool& value);
  static void Parse(const Cell& cell, std::string& value);
  static void Parse(const Cell& cell, Resource& value);

  template <class Element>
  void Parse(const Cell& cell, std::vector<Element>& values) const {
    for (const Cell& element : Split(cell)) {
      Parse(element, values.emplace_back());
    }
  }

  Csv _csv;
  char _arraySeparator;
};

}  // namespace magpie
