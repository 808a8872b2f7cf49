// The texts of one table in every language: a CSV file with the column "key" and a column for each locale
// code.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace magpie {

class StringTable : public Asset {
public:
  static std::shared_ptr<Asset> Decode(const AssetFile& file);

  // Throws std::runtime_error for broken CSV, a missing key column or a key that comes twice.
  explicit StringTable(std::string_view csv);

  // Null when the key or the language is unknown, or the cell is empty.
  const std::string* Find(std::string_view key, std::string_view localeCode) const;

private:
  std::vector<std::string> _columns;
  std::map<std::string, std::vector<std::string>, std::less<>> _rows;
};

}  // namespace magpie
