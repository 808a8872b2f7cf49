/*
 * Checks a sheet's header and turns the text of its cells into typed values. Read calls
 * CheckHeader first, then the Parse overload that fits the field of each column. List cells pass
 * through Split, and their elements go back to the overloads for single values. Those elements
 * carry the row and column of their cell, so Fail can name the place of a bad one.
 */
#include "player_state/tables/sheet.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/try_parse.h"
#include "player_state/tables/csv_downloader_utils.h"

namespace magpie {
namespace {

struct ResourceName {
  std::string_view name;
  int type;
  int id;
};

constexpr std::array<ResourceName, 6> RESOURCE_NAMES{{
    {"coin", ResourceType::MONEY, MoneyType::COIN},
    {"energy", ResourceType::MONEY, MoneyType::ENERGY},
    {"find", ResourceType::ITEM, ItemType::FIND},
    {"compass", ResourceType::ITEM, ItemType::COMPASS},
    {"magnet", ResourceType::ITEM, ItemType::MAGNET},
    {"video", ResourceType::VIDEO, 0},
}};

}  // namespace

Sheet::Sheet(std::string_view text, char arraySeparator)
    : _csv(Csv::Parse(text)), _arraySeparator(arraySeparator) {}

void Sheet::Cell::Fail(std::string_view expected) const {
  throw std::runtime_error(
      fmt::format(R"(row {}, column {}: expected {}, found "{}")", row, column, expected, text));
}

void Sheet::CheckHeader(std::initializer_list<std::string_view> columns) const {
  if (!std::ranges::equal(_csv.columns, columns)) {
    throw std::runtime_error(fmt::format("the header must be {}", fmt::join(columns, ",")));
  }
}

std::vector<Sheet::Cell> Sheet::Split(const Cell& cell) const {
  std::vector<Cell> elements;
  // An empty cell gives an empty list, and a separator at the end adds nothing: "1;2;" gives 1 and
  // 2. Two in a row do give an empty element between them.
  for (std::size_t start = 0; start < cell.text.size();) {
    // Without a further separator find returns npos, which min turns into the end of the text.
    const std::size_t end = std::min(cell.text.find(_arraySeparator, start), cell.text.size());
    elements.push_back({cell.text.substr(start, end - start), cell.row, cell.column});
    start = end + 1;
  }
  return elements;
}

void Sheet::Parse(const Cell& cell, int& value) {
  const std::optional<int> number = TryParse<int>(cell.text);
  if (!number) cell.Fail("a whole number");
  value = *number;
}

void Sheet::Parse(const Cell& cell, float& value) {
  const std::optional<float> number = TryParse<float>(cell.text);
  if (!number) cell.Fail("a number");
  value = *number;
}

void Sheet::Parse(const Cell& cell, bool& value) {
  if (cell.text != "true" && cell.text != "false") {
    cell.Fail("true or false");
  }
  value = cell.text == "true";
}

void Sheet::Parse(const Cell& cell, std::string& value) {
  value = cell.text;
}

void Sheet::Parse(const Cell& cell, Resource& value) {
  const std::size_t colon = cell.text.find(CsvDownloaderUtils::IndexDelimiter);
  // Without a colon this looks up the whole text, so a bare "coin" is found here and fails on its
  // amount instead.
  const auto* named = std::ranges::find(RESOURCE_NAMES, cell.text.substr(0, colon), &ResourceName::name);
  // A missing colon and an unreadable number both become -1, so one check refuses them along with
  // negative amounts. "coin:0" passes.
  const int amount =
      colon == std::string_view::npos ? -1 : TryParse<int>(cell.text.substr(colon + 1)).value_or(-1);
  if (named == RESOURCE_NAMES.end() || amount < 0) {
    cell.Fail("a resource such as coin:100 or find:3");
  }
  value = {named->type, named->id, amount};
}

}  // namespace magpie
