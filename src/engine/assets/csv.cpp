/*
 * Reads and writes comma-separated tables. RowReader eats the text from the front and counts lines
 * as it goes. Parse alternates FindRow, which skips to the start of a row, with ReadRow, which
 * takes that row and its line break. FormatRow quotes what these two would otherwise skip or
 * split.
 */
#include "engine/assets/csv.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace magpie {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

class RowReader {
public:
  explicit RowReader(std::string_view text) : _rest(text) { Take(BYTE_ORDER_MARK); }

  // Moves on to the next row; false at the end of the text.
  bool FindRow() {
    do {
      // The comment is taken without its line break, so that the loop condition takes and counts
      // the break as it does for an empty line.
      if (_rest.starts_with('#')) TakeUntil("\r\n");
    } while (TakeLineBreak());
    return !_rest.empty();
  }

  Csv::Row ReadRow() {
    Csv::Row row{.line = _line};
    do {
      // A quote opens a quoted cell only as its first character. After a trailing comma the loop
      // runs once more, so "a," is two cells, the second empty.
      row.cells.push_back(Take("\"") ? ReadQuotedCell() : std::string(TakeUntil(",\r\n")));
    } while (Take(","));
    if (!_rest.empty() && !TakeLineBreak()) {
      throw std::runtime_error(fmt::format("line {}: text after a closing quote", _line));
    }
    return row;
  }

private:
  std::string ReadQuotedCell() {
    std::string cell;
    while (true) {
      cell += TakeUntil("\"");
      if (!Take("\"")) throw std::runtime_error(fmt::format("line {}: a quote is never closed", _line));
      // Two quotes in a row stand for one in the cell; a single one ends it.
      if (!Take("\"")) break;
      cell += '"';
    }
    // Line breaks within quotes bypass TakeLineBreak. They are counted after the loop, so an
    // unclosed quote is reported at the line where its cell starts.
    _line += static_cast<int>(std::ranges::count(cell, '\n'));
    return cell;
  }

  bool Take(std::string_view prefix) {
    if (!_rest.starts_with(prefix)) return false;
    _rest.remove_prefix(prefix.size());
    return true;
  }

  bool TakeLineBreak() {
    if (!Take("\r\n") && !Take("\n") && !Take("\r")) return false;
    ++_line;
    return true;
  }

  std::string_view TakeUntil(std::string_view stops) {
    const std::string_view taken = _rest.substr(0, _rest.find_first_of(stops));
    _rest.remove_prefix(taken.size());
    return taken;
  }

  std::string_view _rest;
  int _line = 1;
};

}  // namespace

Csv Csv::Parse(std::string_view text) {
  RowReader reader(text);
  if (!reader.FindRow()) throw std::runtime_error("the table has no header");
  Csv table{.columns = reader.ReadRow().cells};
  while (reader.FindRow()) {
    Row row = reader.ReadRow();
    if (row.cells.size() != table.columns.size()) {
      throw std::runtime_error(
          fmt::format("line {}: {} cells for {} columns", row.line, row.cells.size(), table.columns.size()));
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

std::string Csv::FormatRow(std::span<const std::string> cells) {
  std::string line;
  for (const std::string& cell : cells) {
    if (&cell != cells.data()) line += ',';
    // Parse would take a lone empty cell for an empty line, and a leading # for a comment.
    const bool wouldBeSkipped = cell.starts_with('#') || (cell.empty() && cells.size() == 1);
    if (!wouldBeSkipped && cell.find_first_of(",\"\r\n") == std::string::npos) {
      line += cell;
      continue;
    }
    line += '"';
    for (const char c : cell) line.append(c == '"' ? 2 : 1, c);
    line += '"';
  }
  return line + '\n';
}

std::size_t Csv::Column(std::string_view name) const {
  const auto found = std::ranges::find(columns, name);
  if (found == columns.end()) throw std::runtime_error(fmt::format("the column \"{}\" is missing", name));
  return found - columns.begin();
}

}  // namespace magpie
