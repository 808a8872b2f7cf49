// Knows which part of the scene is open: it keeps the level's objects, lets those in the open areas be found,
// and holds the camera there. It sits on the background. An area that the layout lacks changes no rectangle.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/utils/ordered_map.h"
#include "player_state/layouts/level_bounder_data.h"

namespace magpie {

class LevelObject;

class LevelBoundController : public Component {
public:
  // How far the camera may go below an area, so that the interface covers nothing of it for good.
  static constexpr float BOTTOM_EXTENSION = 6;

  void Initialize(OrderedMap<int, LevelBounderData> bounderData);

  // Both open the areas up to this one. The camera gets this area alone, or this one as well.
  void SetBounder(int areaId);
  void UpdateBounder(int areaId);
  void ResetCameraBounder() const;

  const Rect& Bounds() const { return _bounds; }
  Vec2 BounderCenter() const { return _bounds.Center(); }
  // That of the first area for one that the layout lacks.
  Vec2 GetAreaBoundCenter(int areaId) const;
  bool HasArea(int areaId) const { return _bounders.contains(areaId); }

  // An object becomes findable with the first detection after it was added.
  void DetechObjectsInBound();
  void DetechObjectsInBound(int areaId);
  void AddObjectOnMap(int idOnMap, LevelObject& object);
  void AddObjectInBound(int idOnMap, LevelObject& object);
  // False, changing nothing, for an object outside the open areas.
  bool RemoveObject(int idOnMap);

  // One that can be tapped now, or null.
  Handle<LevelObject> GetRandomObjectInBound();
  std::vector<Handle<LevelObject>> GetAllObjectsInBound();

private:
  OrderedMap<int, LevelBounderData> _bounders;
  OrderedMap<int, Handle<LevelObject>> _objectsOnMap;
  OrderedMap<int, Handle<LevelObject>> _objectsInBound;
  int _areaId = 0;
  Rect _bounds;
};

}  // namespace magpie
