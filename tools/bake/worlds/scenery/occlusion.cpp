/*
 * Finds what is hidden with two coarse grids that lean towards drawing too much: the opaque blocks
 * of a picture, and the cells of the ground that a single picture covers whole. Occlusion::Add
 * carries each world cell into the picture's space and asks Opacity about it. Two pictures that
 * cover half a cell each do not hide it together.
 */
#include "bake/worlds/scenery/occlusion.h"

#include "bake/worlds/world_frame.h"

namespace magpie::bake {
namespace {

constexpr int BLOCK_PIXELS = 4;
// World units.
constexpr float CELL_SIZE = 1.0f / 16;
// How far into a picture its edge fades, and how far a fringe stands out, in a small window at the widest
// zoom.
constexpr float SOFT_EDGE = 0.07f;

}  // namespace

// The spare column and row take positions on the far edge: a bitmap 8 pixels wide ends at block 2,
// which needs 3 columns. One pixel that is not fully opaque clears its whole block.
Opacity::Opacity(const Bitmap& bitmap, const Rect& rect)
    : _rect(rect),
      _blocksPerUnit(Vec2(bitmap.Width(), bitmap.Height()) / float{BLOCK_PIXELS} / rect.Size()),
      _columns(bitmap.Width() / BLOCK_PIXELS + 1),
      _isOpaque(_columns * (bitmap.Height() / BLOCK_PIXELS + 1), true) {
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (bitmap.Alpha(x, y) < UINT8_MAX) _isOpaque[y / BLOCK_PIXELS * _columns + x / BLOCK_PIXELS] = false;
    }
  }
}

bool Opacity::IsOpaque(const Rect& part) const {
  if (!_rect.Contains(part)) return false;
  // Bitmap rows run down while y runs up, so the top of the part gives the first row.
  const Vec2 first = Vec2(part.min.x - _rect.min.x, _rect.max.y - part.max.y) * _blocksPerUnit;
  const Vec2 last = Vec2(part.max.x - _rect.min.x, _rect.max.y - part.min.y) * _blocksPerUnit;
  for (int row = static_cast<int>(first.y); row <= static_cast<int>(last.y); ++row) {
    for (int column = static_cast<int>(first.x); column <= static_cast<int>(last.x); ++column) {
      if (!_isOpaque[row * _columns + column]) return false;
    }
  }
  return true;
}

Occlusion::Occlusion()
    : _rect(GroundRect()),
      _columns(static_cast<int>(_rect.Width() / CELL_SIZE) + 1),
      _isHidden(_columns * (static_cast<size_t>(_rect.Height() / CELL_SIZE) + 1)) {}

template <class Visit>
bool Occlusion::AllCells(const Rect& part, Visit visit) const {
  // A part wholly off the ground visits no cell, so Hides calls it hidden and it is not drawn.
  if (!part.Overlaps(_rect)) return true;
  const Rect inside = part.Intersection(_rect);
  const Vec2 first = (inside.min - _rect.min) / CELL_SIZE, last = (inside.max - _rect.min) / CELL_SIZE;
  for (int row = static_cast<int>(first.y); row <= static_cast<int>(last.y); ++row) {
    for (int column = static_cast<int>(first.x); column <= static_cast<int>(last.x); ++column) {
      const Vec2 corner = _rect.min + Vec2(column, row) * CELL_SIZE;
      if (!visit(row * _columns + column, Rect{corner, corner + CELL_SIZE})) return false;
    }
  }
  return true;
}

void Occlusion::Add(const Opacity& picture, const Affine& toWorld) {
  const Affine toPicture = toWorld.Inverse();
  AllCells(toWorld.Bounds(picture.Bounds()), [&](int index, const Rect& cell) {
    // The cell is grown first, so that one close to a fading edge does not count as covered. Once
    // hidden, a cell stays hidden.
    if (!_isHidden[index]) _isHidden[index] = picture.IsOpaque(toPicture.Bounds(cell.Grown(SOFT_EDGE)));
    return true;
  });
}

bool Occlusion::Hides(const Rect& part) const {
  return AllCells(part, [this](int index, const Rect& /*cell*/) { return _isHidden[index]; });
}

}  // namespace magpie::bake
