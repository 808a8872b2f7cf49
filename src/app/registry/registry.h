// What the game adds to the engine's own components and kinds of assets. A template can name a component once
// it has a line in one of these lists, under the name of its class.
#pragma once

namespace magpie {

class AssetStore;
class ComponentRegistry;

// Those of foundation/ and gameplay/.
void AddSceneComponents(ComponentRegistry& registry);
// Those of ui/screens/ and ui/widgets/.
void AddScreenComponents(ComponentRegistry& registry);
// Those of ui/dialogs/.
void AddDialogComponents(ComponentRegistry& registry);

void AddGameAssetKinds(AssetStore& store);

}  // namespace magpie
