// A world's pictures as pixels: each drawn once, sharp enough for its largest use, and cut into tiles when it
// is large, so that its empty parts cost neither texture nor fill rate.
#pragma once

#include <map>
#include <vector>

#include "bake/atlases/atlas_sprite.h"
#include "bake/worlds/scenery/occlusion.h"
#include "bake/worlds/world.h"

namespace magpie::bake {

class WorldTextures {
public:
  WorldTextures(Job& job, const World& world);

  const std::vector<AtlasSprite>& Sprites() const { return _sprites; }
  // Indices into Sprites(). Each sprite has its place in the picture's own space. A pattern is always one
  // tile.
  const std::vector<int>& Tiles(const Picture& picture) const { return _tiles.at(&picture); }
  const Opacity& OpacityOf(const Picture& picture) const { return _opacities.at(&picture); }

private:
  void AddTiles(const Picture& picture, const Bitmap& bitmap, const Rect& rect);
  void AddPattern(const Picture& picture, const Bitmap& bitmap);
  AtlasSprite& AddSprite(const Picture& picture, Bitmap bitmap, int margin);

  std::vector<AtlasSprite> _sprites;
  std::map<const Picture*, std::vector<int>> _tiles;
  std::map<const Picture*, Opacity> _opacities;
};

}  // namespace magpie::bake
