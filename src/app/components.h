// Tells the running engine what the game adds to its own components and kinds of assets.
#pragma once

namespace magpie {

// Makes the game's components available to templates, each under the name of its class.
void RegisterGameComponents();
void RegisterGameAssetKinds();

}  // namespace magpie
