/*
 * Replaces a world's baked scenery in the asset store with a wider one under the same key. Each
 * piece is repeated, its bounds and transform shifted alike along x, and the copies of a piece
 * follow it directly.
 */
#include "figures/crowded_scenery.h"

#include <fmt/format.h>

#include "engine/assets/asset_store.h"
#include "engine/scene/scenery_asset.h"

namespace magpie::bench {

void AddSceneryOutOfView(int world, int copies) {
  // More than a world is wide.
  constexpr float SPACING = 60;
  const std::string key = fmt::format("scenery_{}", world);
  const SceneryData& baked = AssetStore::Current().Get<SceneryAsset>(key)->Data();

  SceneryData crowded = baked;
  crowded.pieces.clear();
  for (const SceneryData::Piece& piece : baked.pieces) {
    // Runs up to and including copies, with copy 0 as the unshifted original: 10 copies make 11
    // pieces, at offsets 0, 60 and so on up to 600.
    for (int copy = 0; copy <= copies; ++copy) {
      const Affine shift = Affine::From({SPACING * static_cast<float>(copy), 0});
      SceneryData::Piece& added = crowded.pieces.emplace_back(piece);
      added.bounds = shift.Bounds(piece.bounds);
      added.transform = shift * piece.transform;
    }
  }
  AssetStore::Current().Add(key, std::make_shared<SceneryAsset>(std::move(crowded)));
}

}  // namespace magpie::bench
