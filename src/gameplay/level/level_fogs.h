// The fog pieces that a level has borrowed from the pools: one along the bottom, and on a story map one over
// each area but the first. Lifting the fog of an area that has none does nothing. The pieces are rented while
// the level loads, so an area may be opened before its piece has come: that piece then arrives lifted.
#pragma once

#include <map>
#include <set>

#include "engine/core/task.h"

namespace magpie {

class Fog;
class Node;

class LevelFogs {
public:
  Task<> Rent(Handle<Node> levelRoot, bool coversAreas, CancellationToken token);
  void Deactive(int areaId);
  void DeactiveImmediate(int areaId);
  void Return();

private:
  Task<> RentPiece(int areaId, Handle<Node> levelRoot, CancellationToken token);
  Fog* Find(int areaId) const;

  std::map<int, Handle<Fog>> _pieces;
  // The areas opened since the level began, whether their pieces had come by then or not.
  std::set<int> _lifted;
};

}  // namespace magpie
