/*
 * Draws the visible pieces of a scenery asset in step with the other renderers. Draw prepares the
 * frame: it computes the transforms and has the pieces near the view marked as bits in _pending.
 * DrawUpTo then consumes those bits in index order, stopping at the requested sorting order and
 * resuming there on the next call.
 */
#include "engine/scene/scenery.h"

#include <bit>

#include "engine/assets/attributes.h"
#include "engine/assets/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scenery_asset.h"

namespace magpie {
namespace {

template <class Visit>
void ForEachBit(std::span<const uint64_t> words, Visit visit) {
  for (size_t word = 0; word < words.size(); ++word) {
    // Clearing the lowest set bit each time visits only the set ones: binary 1100 gives 2, then 3,
    // then ends.
    for (uint64_t bits = words[word]; bits != 0; bits &= bits - 1) {
      visit(word * SceneryAsset::PIECES_PER_WORD + std::countr_zero(bits));
    }
  }
}

template <class T>
void Prefetch(const T& value) {
  constexpr size_t CACHE_LINE = 64;
  const auto* bytes = reinterpret_cast<const char*>(&value);
  for (size_t offset = 0; offset < sizeof(T); offset += CACHE_LINE) __builtin_prefetch(bytes + offset);
  // The value may not start on a cache line boundary. 64 bytes that begin in the middle of a line
  // reach into a second one, which the loop alone would miss.
  __builtin_prefetch(bytes + sizeof(T) - 1);
}

}  // namespace

void Scenery::Configure(const Attributes& attributes) {
  Renderer::Configure(attributes);
  _asset = attributes.GetAsset<SceneryAsset>("scenery");
  if (!_asset) attributes.Reject("scenery");

  const std::vector<SceneryData::Piece>& pieces = _asset->Data().pieces;
  // The extra word holds the remainder of the division.
  _pending.resize(pieces.size() / SceneryAsset::PIECES_PER_WORD + 1);
  // Replaces any order read from the attributes. Taking the first piece's order, like the early
  // return in DrawUpTo, relies on the pieces being sorted by rising order.
  if (!pieces.empty()) SetSortingOrder(pieces.front().sortingOrder);
}

void Scenery::Draw(const DrawContext& context) {
  const Affine& toWorld = GetNode().LocalToWorld();
  _toScreen = context.worldToScreen * toWorld;
  // The square root of the area that one local unit square covers on screen: axes of 20 and 45
  // pixels at right angles give 900, so 30.
  _pixelsPerUnit = std::sqrt(std::abs(Cross(_toScreen.xAxis, _toScreen.yAxis)));
  // Brings the view into the node's own space, where the pieces' bounds are. The margin is in
  // pixels, so it is divided into world units first.
  _view = toWorld.Inverse().Bounds(context.view.Grown(Mesh::FARTHEST_NUDGE / context.pixelsPerUnit));
  _word = 0;
  if (!_asset) return;
  _asset->MarkNear(_view, _pending);
  // The last frame's drawing has emptied the processor's caches. Asked for now, the pieces and their sprites
  // arrive side by side instead of one after the other.
  const std::vector<SceneryData::Piece>& pieces = _asset->Data().pieces;
  ForEachBit(_pending, [&](size_t i) { Prefetch(pieces[i]); });
  ForEachBit(_pending, [&](size_t i) {
    if (const Sprite* sprite = _asset->SpriteOf(pieces[i])) Prefetch(*sprite);
  });
}

void Scenery::DrawUpTo(const DrawContext& context, int order) {
  for (; _word < _pending.size(); ++_word) {
    for (uint64_t& bits = _pending[_word]; bits != 0; bits &= bits - 1) {
      const auto& piece =
          _asset->Data().pieces[_word * SceneryAsset::PIECES_PER_WORD + std::countr_zero(bits)];
      // Returns with the bit still set, so the piece is kept for a later call. With orders 1, 3
      // and 5, a call for 3 draws two pieces and the next one begins at 5.
      if (piece.sortingOrder > order) return;
      // The continue still clears the bit, so a piece out of view is dropped for this frame.
      if (!piece.bounds.Overlaps(_view) || !piece.IsShownAt(_pixelsPerUnit)) continue;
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

void Scenery::DrawMesh(DrawList& list, const SceneryData::Piece& piece) const {
  const SceneryData& data = _asset->Data();
  const Sprite* sprite = _asset->SpriteOf(piece);
  // A mesh piece may have no sprite; it then gets no texture and an empty uv rectangle.
  list.AddMesh({sprite ? sprite->texture : nullptr, GetMaterial().Get(), piece.isOpaque != 0},
               {.corners = &data.corners[piece.firstCorner],
                .indices = &data.indices[piece.firstIndex],
                .cornerCount = piece.cornerCount,
                .indexCount = piece.indexCount,
                .toScreen = _toScreen,
                .uv = sprite ? Rect{sprite->uvBottomLeft, sprite->uvTopRight} : Rect{},
                .bounds = _toScreen.Bounds(piece.bounds).Grown(Mesh::FARTHEST_NUDGE)});
}

}  // namespace magpie
