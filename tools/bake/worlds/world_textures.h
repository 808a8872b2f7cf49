// A world's pictures as pixels: each drawn once, sharp enough for its largest use, and cut into tiles when it
// is large, so that its empty parts cost neither texture nor fill rate. The pictures that only one area
// shows are packed together, so that a view needs few of the world's pages at a time.
#pragma once

#include <map>
#include <vector>

#include "bake/atlases/atlas_sprite.h"
#include "bake/worlds/world.h"

namespace magpie::bake {

class WorldTextures {
public:
  // What one area shows must fit the renderer's full-size slots beside the interface.
  static constexpr int AREA_PAGE_BUDGET = 17;
  static constexpr int PAGE_BUDGET = 36;

  WorldTextures(Job& job, const World& world);

  const std::vector<AtlasSprite>& Sprites() const { return _sprites; }
  // Indices into Sprites(). Each sprite has its place in the picture's own space. A pattern is always one
  // tile.
  const std::vector<int>& Tiles(const Picture& picture) const { return _tiles.at(&picture); }
  // The pictures that take the most room, with their share of a page: "art/scenery/village/mill.svg 0.61,
  // ...".
  std::string Dearest() const;
  // The pages that an area's own pictures take together with those of several areas.
  int PagesOfArea(int area) const;
  // Reports to the job when that many pages are more than a world may have, or an area needs too many.
  void CheckBudget(Job& job, int world, int pages) const;

private:
  void AddTiles(const Picture& picture, const Bitmap& bitmap, const Rect& rect);
  void AddPattern(const Picture& picture, const Bitmap& bitmap);
  AtlasSprite& AddSprite(const Picture& picture, Bitmap bitmap, int margin);

  std::vector<AtlasSprite> _sprites;
  std::map<const Picture*, std::vector<int>> _tiles;
};

}  // namespace magpie::bake
