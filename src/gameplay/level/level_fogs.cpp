/*
 * Borrows fog pieces one after another, hangs them under the level root and keeps them by area
 * until Return gives them back. Opening an area is noted in _lifted before its piece is looked up,
 * and RentPiece reads that set once a piece has come, so either order ends with the fog lifted.
 */
#include "gameplay/level/level_fogs.h"

#include <array>

#include "foundation/instances/single_behaviour.h"
#include "foundation/pools/pool_manager.h"
#include "gameplay/bounds/fog.h"

namespace magpie {
namespace {

constexpr int BOTTOM = -1;
// Those of the areas from 1 on.
constexpr std::array<Vec2, 3> AREA_POSITIONS{{{32.5f, 15.5f}, {10.5f, 50.5f}, {32.5f, 50.5f}}};

const char* PoolKey(int areaId) {
  return areaId == BOTTOM ? "fog_bottom" : "fog_stage";
}

}  // namespace

Task<> LevelFogs::Rent(Handle<Node> levelRoot, bool coversAreas, CancellationToken token) {
  co_await RentPiece(BOTTOM, levelRoot, token);
  if (!coversAreas) co_return;
  for (int areaId = 1; areaId <= std::ssize(AREA_POSITIONS); ++areaId)
    co_await RentPiece(areaId, levelRoot, token);
}

Task<> LevelFogs::RentPiece(int areaId, Handle<Node> levelRoot, CancellationToken token) {
  const Handle<Fog> fog =
      co_await SingleBehaviour::Of<PoolManager>().Rent<Fog>(PoolKey(areaId), std::move(token));
  fog->GetNode().SetParent(levelRoot.Get());
  // Area 1 takes entry 0, at (32.5, 15.5). The bottom piece has no entry and sits at the root's
  // origin.
  fog->GetNode().SetLocalPosition(areaId == BOTTOM ? Vec2(0)
                                                   : AREA_POSITIONS.at(static_cast<size_t>(areaId) - 1));
  fog->Active();
  if (_lifted.contains(areaId)) fog->DeactiveImmediate();
  _pieces[areaId] = fog;
}

void LevelFogs::Deactive(int areaId) {
  _lifted.insert(areaId);
  if (Fog* fog = Find(areaId)) fog->Deactive();
}

void LevelFogs::DeactiveImmediate(int areaId) {
  _lifted.insert(areaId);
  if (Fog* fog = Find(areaId)) fog->DeactiveImmediate();
}

void LevelFogs::Return() {
  _lifted.clear();
  // The map is emptied before the first piece goes back, so Find cannot hand out one that is
  // already in the pool.
  for (const auto& [areaId, fog] : std::exchange(_pieces, {})) {
    SingleBehaviour::Of<PoolManager>().Return(PoolKey(areaId), fog);
  }
}

Fog* LevelFogs::Find(int areaId) const {
  const auto found = _pieces.find(areaId);
  return found == _pieces.end() ? nullptr : found->second.Get();
}

}  // namespace magpie
