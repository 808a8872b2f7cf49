/*
 * Sorts the pieces of a decoded scenery file into a grid of square cells, so that a search visits
 * the cells under a rectangle and not every piece. The constructor fills the grid and MarkNear
 * reads it, both through ForEachCell, so they agree on which cells a rectangle touches. OnLoaded
 * must run before SpriteOf is asked about a piece with a sprite, because it fills the list indexed
 * there.
 */
#include "engine/scene/scenery_asset.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/atlas.h"

namespace magpie {
namespace {

// World units: a few times the usual piece, and a fraction of a view.
constexpr float CELL_SIZE = 4;

}  // namespace

std::shared_ptr<Asset> SceneryAsset::Decode(const AssetFile& file) {
  return std::make_shared<SceneryAsset>(SceneryData::FromBytes(file.bytes));
}

template <class Visit>
void SceneryAsset::ForEachCell(const Rect& rect, Visit visit) const {
  if (!rect.Overlaps(_bounds)) return;
  const Rect inside = rect.Intersection(_bounds);
  const Vec2 first = (inside.min - _bounds.min) / CELL_SIZE;
  const Vec2 last = (inside.max - _bounds.min) / CELL_SIZE;
  for (int row = static_cast<int>(first.y); row <= static_cast<int>(last.y); ++row) {
    for (int column = static_cast<int>(first.x); column <= static_cast<int>(last.x); ++column) {
      visit(row * _columns + column);
    }
  }
}

SceneryAsset::SceneryAsset(SceneryData data) : _data(std::move(data)) {
  for (const SceneryData::Piece& piece : _data.pieces) _bounds = _bounds.Union(piece.bounds);
  // The extra column holds the far edge: a width of 8 puts that edge at 8 / 4 = 2, the third
  // column, and ForEachCell includes its last cell.
  _columns = static_cast<int>(_bounds.Width() / CELL_SIZE) + 1;
  _cells.resize(_columns * (static_cast<size_t>(_bounds.Height() / CELL_SIZE) + 1));
  for (uint32_t piece = 0; piece < _data.pieces.size(); ++piece) {
    ForEachCell(_data.pieces[piece].bounds, [&](int cell) { _cells[cell].push_back(piece); });
  }
}

std::vector<std::string> SceneryAsset::Requirements() const {
  return _data.atlas.empty() ? std::vector<std::string>() : std::vector{_data.atlas};
}

void SceneryAsset::OnLoaded() {
  if (!_data.atlas.empty()) {
    const auto atlas = AssetStore::Current().Get<Atlas>(_data.atlas);
    while (const Sprite* sprite = atlas->GetSprite(std::to_string(_sprites.size())))
      _sprites.push_back(sprite);
  }
  for (const SceneryData::Piece& piece : _data.pieces) {
    // Compares by value across signs, so NO_SPRITE, which is -1, passes instead of turning into a
    // huge unsigned number.
    if (std::cmp_greater_equal(piece.sprite, _sprites.size()))
      throw std::runtime_error("its atlas lacks a sprite");
  }
}

const Sprite* SceneryAsset::SpriteOf(const SceneryData::Piece& piece) const {
  return piece.sprite == SceneryData::NO_SPRITE ? nullptr : _sprites[piece.sprite];
}

void SceneryAsset::MarkNear(const Rect& rect, std::span<uint64_t> bits) const {
  ForEachCell(rect, [&](int cell) {
    // Piece 70 is bit 6 of word 1. A piece that reaches into several cells has its bit set again
    // without effect.
    for (const uint32_t piece : _cells[cell])
      bits[piece / PIECES_PER_WORD] |= uint64_t{1} << (piece % PIECES_PER_WORD);
  });
}

}  // namespace magpie
