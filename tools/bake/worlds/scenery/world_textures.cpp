/*
 * Renders every picture that a world uses into a bitmap and turns the bitmaps into atlas sprites.
 * FindUses settles one entry a label, Render fills each entry on its own, and only then are
 * sprites added, in label order, so their indices do not depend on which render ends first. Props
 * are cut into trimmed tiles, while a pattern becomes one sprite with wrapped edges.
 */
#include "bake/worlds/scenery/world_textures.h"

#include <fmt/format.h>

#include "bake/pipeline/job.h"
#include "bake/worlds/world_frame.h"

namespace magpie::bake {
namespace {

// One pixel of the smallest mip level. Tiles are cut on this grid, so that neighbours shrink alike.
constexpr int BLOCK = 4;
constexpr int LARGEST_TILE = 448;

// For a prop, `rect` is what the bitmap shows in the picture's own space, clear rim included. A
// pattern leaves `rect` and `opacity` at their defaults.
struct Use {
  const Picture* picture = nullptr;
  float scale = 0;
  bool isPattern = false;
  Rect rect;
  Bitmap bitmap;
  Opacity opacity;
};

int RoundUp(int pixels) {
  return (pixels + BLOCK - 1) / BLOCK * BLOCK;
}

std::vector<Use> FindUses(const World& world) {
  std::map<std::string_view, Use> byLabel;
  for (const Prop& prop : world.props) {
    // The largest scale wins: a picture placed at 0.5 and at 1.5 is rendered for 1.5.
    Use& use = byLabel[prop.picture->Label()];
    use.picture = prop.picture;
    // A shadow is blurred anyway.
    use.scale =
        std::max(use.scale, prop.depth.layer == Depth::Layer::Shadow ? 1 : Length(prop.transform.yAxis));
  }
  for (const Ground::Coat& coat : world.ground.Coats()) {
    if (const Picture* pattern = coat.paint.pattern) byLabel[pattern->Label()] = {pattern, 1, true};
  }
  std::vector<Use> uses;
  uses.reserve(byLabel.size());
  for (const auto& [label, use] : byLabel) uses.push_back(use);
  return uses;
}

void Render(Use& use) {
  const Picture& picture = *use.picture;
  const auto pixels = [](float length) { return RoundUp(static_cast<int>(std::ceil(length))); };
  if (use.isPattern) {
    // A pattern gets no rim, since its edges must meet when it repeats.
    const Vec2 size = picture.Frame().Size() * SHARPEST_PIXELS_PER_UNIT;
    use.bitmap = picture.Render(picture.Frame(), pixels(size.x), pixels(size.y));
    return;
  }
  const float density = use.scale * SHARPEST_PIXELS_PER_UNIT;
  // A clear rim lets the filter soften an edge that runs along the bounds.
  const Vec2 size = picture.Bounds().Size() * density + 2.0f * BLOCK;
  const int width = pixels(size.x), height = pixels(size.y);
  // The rectangle follows from the rounded pixel counts, so the density stays exact. One unit at
  // scale 1 takes 192 + 8 = 200 pixels, which show 200 / 192 units.
  use.rect = Rect::FromCenter(picture.Bounds().Center(), Vec2(width, height) / density);
  use.bitmap = picture.Render(use.rect, width, height);
  use.opacity = Opacity(use.bitmap, use.rect);
}

PixelRect Within(const PixelRect& rect, const PixelRect& limits) {
  const int x = std::max(rect.x, limits.x), y = std::max(rect.y, limits.y);
  return {x, y, std::min(rect.Right(), limits.Right()) - x, std::min(rect.Bottom(), limits.Bottom()) - y};
}

// The part of a cell that has anything in it, on the grid of blocks and with a clear rim.
std::optional<PixelRect> Trimmed(const Bitmap& bitmap, const PixelRect& cell) {
  const PixelRect visible = bitmap.Cropped(cell).VisibleBounds();
  if (visible.width == 0) return std::nullopt;
  // Pixels 6 to 17 widen to the blocks 4 to 20, and with the rim to 0 to 24. The rim stops at the
  // edge of the cell.
  const int x = visible.x / BLOCK * BLOCK, y = visible.y / BLOCK * BLOCK;
  const PixelRect blocks{cell.x + x, cell.y + y, RoundUp(visible.Right()) - x, RoundUp(visible.Bottom()) - y};
  return Within(blocks.Grown(BLOCK), cell);
}

}  // namespace

WorldTextures::WorldTextures(Job& job, const World& world) {
  std::vector<Use> uses = FindUses(world);
  job.ForEach(uses.size(), [&](size_t i) { Render(uses[i]); });
  for (const Use& use : uses) {
    if (use.isPattern) {
      AddPattern(*use.picture, use.bitmap);
    } else {
      AddTiles(*use.picture, use.bitmap, use.rect);
    }
    _opacities[use.picture] = use.opacity;
  }
}

// The index is noted before the sprite is pushed, while the size still equals it. The returned
// reference holds only until the next call, which may move the vector's contents.
AtlasSprite& WorldTextures::AddSprite(const Picture& picture, Bitmap bitmap, int margin) {
  _tiles[&picture].push_back(static_cast<int>(_sprites.size()));
  _sprites.push_back(
      {.name = fmt::to_string(_sprites.size()), .bitmap = std::move(bitmap), .margin = margin});
  return _sprites.back();
}

void WorldTextures::AddTiles(const Picture& picture, const Bitmap& bitmap, const Rect& rect) {
  const PixelRect whole{0, 0, bitmap.Width(), bitmap.Height()};
  const auto tileLength = [](int length) {
    // Something not much larger than a tile is cheaper whole.
    const int count = length < LARGEST_TILE * 3 / 2 ? 1 : (length + LARGEST_TILE - 1) / LARGEST_TILE;
    // Tiles share the length evenly: 600 pixels stay whole, while 1000 need 3 tiles of 334,
    // rounded up to 336, and the last gets 328.
    return RoundUp((length + count - 1) / count);
  };
  const int width = tileLength(whole.width), height = tileLength(whole.height);
  // With a little of its neighbours round each tile, the filter leaves no seam.
  const int margin = width < whole.width || height < whole.height ? BLOCK : 0;
  const float density = static_cast<float>(whole.width) / rect.Width();
  for (int y = 0; y < whole.height; y += height) {
    for (int x = 0; x < whole.width; x += width) {
      const std::optional<PixelRect> tile = Trimmed(bitmap, Within({x, y, width, height}, whole));
      if (!tile) continue;
      AtlasSprite& sprite = AddSprite(picture, bitmap.Cropped(tile->Grown(margin)), margin);
      sprite.pixelsPerUnit = density;
      // The pivot is the picture's origin as a fraction of the tile, from its lower left corner,
      // hence the flipped y. It may lie outside 0 to 1: with the origin at pixel 100, a tile at
      // 336 that is 200 wide has -1.18. The margin is not counted.
      sprite.pivot = (-rect.min * density - Vec2(tile->x, whole.height - tile->Bottom())) /
                     Vec2(tile->width, tile->height);
    }
  }
}

void WorldTextures::AddPattern(const Picture& picture, const Bitmap& bitmap) {
  const int width = bitmap.Width(), height = bitmap.Height();
  Bitmap wrapped(width + 2 * BLOCK, height + 2 * BLOCK);
  for (int y = 0; y < wrapped.Height(); ++y) {
    for (int x = 0; x < wrapped.Width(); ++x) {
      // The border repeats the opposite side. At a width of 196, column 0 copies column 192 and
      // column 4 copies column 0. Adding the width first keeps the remainder from going negative.
      wrapped.At(x, y) = bitmap.At((x + width - BLOCK) % width, (y + height - BLOCK) % height);
    }
  }
  AddSprite(picture, std::move(wrapped), BLOCK);
}

}  // namespace magpie::bake
