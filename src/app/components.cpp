#include "app/components.h"

#include "engine/assets/asset_store.h"
#include "engine/scene/component_registry.h"

namespace magpie {

void RegisterGameComponents() {
  [[maybe_unused]] ComponentRegistry& registry = ComponentRegistry::Current();

  // Foundation

  // Services

  // Gameplay

  // Screens and overlays

  // Dialogs
}

void RegisterGameAssetKinds() {
  [[maybe_unused]] AssetStore& store = AssetStore::Current();
}

}  // namespace magpie
