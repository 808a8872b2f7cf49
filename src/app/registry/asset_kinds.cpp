/*
 * Teaches the asset store to decode two more file extensions, .table and .layout, from the bytes
 * of a file.
 */
#include "app/registry/registry.h"
#include "engine/assets/asset_store.h"
#include "player_state/layouts/scriptable_level_data.h"
#include "player_state/tables/table_types.h"

namespace magpie {

// Must run before AssetStore::Open, which consults the known extensions when two files share a
// key. A table also receives its key, while a layout depends on its text alone.
void AddGameAssetKinds(AssetStore& store) {
  store.AddKind("table", [](const AssetFile& file) { return ReadTable(file.key, file.bytes); });
  store.AddKind("layout", [](const AssetFile& file) {
    return std::make_shared<ScriptableLevelData>(ScriptableLevelData::FromText(file.bytes));
  });
}

}  // namespace magpie
