// The catalogue of packs: each one's price, and the type that says which table holds its contents.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/utils/ordered_map.h"
#include "player_state/tables/designer_table.h"
#include "player_state/tables/iap_product_type.h"

namespace magpie {

class IAPProduct : public DesignerTable {
public:
  static constexpr std::string_view ASSET_KEY = "Game.Scripts.Csv.IAPProduct";

  struct Entry {
    std::string productId;
    std::string storeId;
    float price = 0;
    int productType = IAPProductType::UNDEFINED;
    int buttonGroupId = 0;

    const std::string& GetStoreId() const { return storeId; }
    float GetStorePrice() const { return price; }
  };

  explicit IAPProduct(std::vector<Entry> rows) : _data(std::move(rows)) {}
  static std::vector<Entry> ReadRows(std::string_view text);

  // Null for a product that is not in the catalogue.
  const Entry* TryGetProduct(std::string_view productId) const { return data.TryGet(std::string(productId)); }
  // Throws at the first product id without an underscore.
  void Validate() const;

  OrderedMap<std::string, Entry> data;

private:
  void Convert() override;

  std::vector<Entry> _data;
};

}  // namespace magpie
