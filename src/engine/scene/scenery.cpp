#include "engine/scene/scenery.h"

#include <bit>

#include "engine/assets/attributes.h"
#include "engine/assets/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scenery_asset.h"

namespace magpie {
namespace {

// Screen pixels by which a soft edge may reach out of its piece's bounds.
constexpr float FARTHEST_NUDGE = 3;

}  // namespace

void Scenery::Configure(const Attributes& attributes) {
  Renderer::Configure(attributes);
  _asset = attributes.GetAsset<SceneryAsset>("scenery");
  if (!_asset) attributes.Reject("scenery");

  const std::vector<SceneryData::Piece>& pieces = _asset->Data().pieces;
  _pending.resize(pieces.size() / SceneryAsset::PIECES_PER_WORD + 1);
  if (pieces.empty()) return;
  SetSortingOrder(pieces.front().sortingOrder);
  _vertices.resize(std::ranges::max(pieces, {}, &SceneryData::Piece::cornerCount).cornerCount);
}

void Scenery::Draw(const DrawContext& context) {
  const Affine& toWorld = GetNode().LocalToWorld();
  _toScreen = context.worldToScreen * toWorld;
  _view = toWorld.Inverse().Bounds(context.view.Grown(FARTHEST_NUDGE / context.pixelsPerUnit));
  _word = 0;
  if (_asset) _asset->MarkNear(_view, _pending);
}

void Scenery::DrawUpTo(const DrawContext& context, int order) {
  for (; _word < _pending.size(); ++_word) {
    for (uint64_t& bits = _pending[_word]; bits != 0; bits &= bits - 1) {
      const auto& piece =
          _asset->Data().pieces[_word * SceneryAsset::PIECES_PER_WORD + std::countr_zero(bits)];
      if (piece.sortingOrder > order) return;
      if (!piece.bounds.Overlaps(_view)) continue;
      if (piece.indexCount > 0) {
        DrawMesh(context.list, piece);
      } else {
        const Sprite& sprite = *_asset->SpriteOf(piece);
        context.list.AddSprite(sprite, sprite.Bounds(), _toScreen * piece.transform, Color::White(),
                               GetMaterial().Get());
      }
    }
  }
}

void Scenery::DrawMesh(DrawList& list, const SceneryData::Piece& piece) {
  const SceneryData& data = _asset->Data();
  const Sprite* sprite = _asset->SpriteOf(piece);
  const auto corners = std::span(data.corners).subspan(piece.firstCorner, piece.cornerCount);
  std::ranges::transform(corners, _vertices.begin(),
                         [sprite, toScreen = _toScreen](const SceneryData::Corner& corner) {
                           return Vertex{toScreen.Point(corner.position) + corner.nudge,
                                         sprite ? sprite->Uv(corner.share) : Vec2(0), corner.color};
                         });
  list.AddTriangles({sprite ? sprite->texture : nullptr, GetMaterial().Get(), piece.isOpaque != 0},
                    std::span(_vertices).first(corners.size()),
                    std::span(data.indices).subspan(piece.firstIndex, piece.indexCount),
                    _toScreen.Bounds(piece.bounds).Grown(FARTHEST_NUDGE));
}

}  // namespace magpie
