/*
 * Puts each table type's CSV through its own reader, purely to find errors, and writes the text on
 * unchanged. Stray files are reported first, then each known type is checked, and last the
 * catalogue is compared with the three pack tables. That comparison needs every table to have
 * passed.
 */
#include "bake/tables/table_steps.h"

#include <algorithm>

#include "bake/pipeline/pipeline.h"
#include "bake/tables/table_file.h"
#include "player_state/tables/iap_event_pack.h"
#include "player_state/tables/iap_product.h"
#include "player_state/tables/iap_raw_pack.h"
#include "player_state/tables/iap_remove_ads_pack.h"
#include "player_state/tables/table_types.h"

namespace magpie::bake {
namespace {

// Compares both ways. A row whose product has another type is reported here, and the call for that
// other type reports the product if its own table lacks it.
template <class Packs>
void CheckPacks(Job& job, const IAPProduct& catalogue, int productType) {
  const std::string path = TablePath(Packs::ASSET_KEY);
  const auto packs = ReadTableFile<Packs>(job);
  for (const auto& [id, product] : catalogue.data) {
    if (product.productType == productType && !packs.data.contains(id)) {
      job.Report(BakeError(path, "no row for the catalogue's product {}", id));
    }
  }
  for (const auto& [id, pack] : packs.data) {
    const IAPProduct::Entry* product = catalogue.TryGetProduct(id);
    if (!product || product->productType != productType) {
      job.Report(BakeError(path, "{} is not in the catalogue with the type {}", id, productType));
    }
  }
}

void BakeTables(Job& job) {
  // The loop over the types below would never visit a file that belongs to none of them.
  for (const std::string& path : job.List("tables", ".csv")) {
    if (std::ranges::none_of(TableTypes(),
                             [&](const TableType& type) { return TablePath(type.key) == path; })) {
      job.Report(BakeError(path, "the game has no such table"));
    }
  }
  for (const TableType& type : TableTypes()) {
    const std::string path = TablePath(type.key);
    job.Check(path, [&] {
      const std::string text = job.Read(path);
      // If this throws, nothing is written for the table.
      type.read(text)->OnLoaded();
      job.Write(fmt::format("{}.table", type.key), text);
    });
  }
  // The lines below parse tables again outside Check, so they must not meet a faulty one.
  if (!job.Faults().empty()) return;

  const auto catalogue = ReadTableFile<IAPProduct>(job);
  CheckPacks<IAPRawPack>(job, catalogue, IAPProductType::RAW_PACK);
  CheckPacks<IAPRemoveAdsPack>(job, catalogue, IAPProductType::REMOVE_ADS);
  CheckPacks<IAPEventPack>(job, catalogue, IAPProductType::EVENT_PACK);
}

}  // namespace

void AddTableStep(Pipeline& pipeline) {
  pipeline.Add("tables", Stage::Sources, BakeTables);
}

}  // namespace magpie::bake
