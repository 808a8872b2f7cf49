// A loaded scenery file: its pieces, their sprites, and a grid that finds those in a rectangle without
// looking at the others.
#pragma once

#include <memory>
#include <span>

#include "engine/assets/asset.h"
#include "engine/scene/scenery_data.h"

namespace magpie {

struct Sprite;

class SceneryAsset : public Asset {
public:
  static constexpr size_t PIECES_PER_WORD = 64;

  static std::shared_ptr<Asset> Decode(const AssetFile& file);

  explicit SceneryAsset(SceneryData data);

  std::vector<std::string> Requirements() const override;
  void OnLoaded() override;

  const SceneryData& Data() const { return _data; }
  // Null for a mesh in plain colours.
  const Sprite* SpriteOf(const SceneryData::Piece& piece) const;
  // Sets a bit for every piece in or near the rectangle; `bits` has one for each piece.
  void MarkNear(const Rect& rect, std::span<uint64_t> bits) const;

private:
  template <class Visit>
  void ForEachCell(const Rect& rect, Visit visit) const;

  SceneryData _data;
  std::vector<const Sprite*> _sprites;
  Rect _bounds;
  int _columns = 0;
  std::vector<std::vector<uint32_t>> _cells;  // Row by row: the pieces that reach into each.
};

}  // namespace magpie
