// A table of comma-separated text whose first row names the columns. A cell in double quotes may hold commas,
// line breaks and doubled quotes. Empty lines, lines that start with '#' and a byte-order mark are skipped.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace magpie {

struct Csv {
  struct Row {
    int line = 0;                    // Where the row starts in the text, from 1.
    std::vector<std::string> cells;  // Always one for each column.
  };

  std::vector<std::string> columns;
  std::vector<Row> rows;

  // Throws std::runtime_error ("line 3: ...") for a stray or unclosed quote, for a row with the wrong number
  // of cells and for a text without a header.
  static Csv Parse(std::string_view text);

  // One line of a table with its line break, quoted where Parse needs it.
  static std::string FormatRow(std::span<const std::string> cells);

  // The index of a column; throws std::runtime_error when there is none of that name.
  std::size_t Column(std::string_view name) const;
};

}  // namespace magpie
