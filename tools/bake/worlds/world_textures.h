// A world's pictures as pixels: each drawn once, sharp enough for its largest use, and cut into tiles when it
// is large, so that its empty parts cost neither texture nor fill rate.
#pragma once

#include <map>
#include <vector>

#include "bake/atlases/atlas_sprite.h"
#include "bake/worlds/world.h"

namespace magpie::bake {

class WorldTextures {
public:
  static constexpr int PAGE_BUDGET = 17;

  struct Tile {
    size_t sprite = 0;  // Index into Sprites().
    Rect rect;          // What the whole sprite shows, in the picture's own space.
    Rect drawn;         // The part to draw; the rest only feeds the filter, so that no seam shows.
  };

  WorldTextures(Job& job, const World& world);

  const std::vector<AtlasSprite>& Sprites() const { return _sprites; }
  // A ground pattern is always one tile.
  const std::vector<Tile>& Tiles(const Picture& picture) const { return _tiles.at(&picture); }
  // The pictures that take the most room, with their share of a page: "art/scenery/village/mill.svg 0.61,
  // ...".
  std::string Dearest() const;
  // Reports to the job when that many pages are more than a world may have.
  void CheckBudget(Job& job, int world, int pages) const;

private:
  void AddTiles(const Picture& picture, const Bitmap& bitmap, const Rect& rect);
  void AddPattern(const Picture& picture, const Bitmap& bitmap);
  size_t AddSprite(Bitmap bitmap);

  std::vector<AtlasSprite> _sprites;
  std::map<const Picture*, std::vector<Tile>> _tiles;
};

}  // namespace magpie::bake
