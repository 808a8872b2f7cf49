/*
 * Tracks the open areas with two maps keyed by id on map: the objects placed in the level, and
 * those that can be found. Opening an area runs a detection, which enters objects of the first map
 * into the second, and then passes the rectangle to the touch camera. Removing an object takes it
 * out of both maps.
 */
#include "gameplay/bounds/level_bound_controller.h"

#include "engine/core/random.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/utils/collection_extension.h"
#include "gameplay/camera/input_manager.h"
#include "gameplay/camera/touch_camera.h"
#include "gameplay/objects/level_object.h"

namespace magpie {

void LevelBoundController::Initialize(OrderedMap<int, LevelBounderData> bounderData) {
  _bounders = std::move(bounderData);
  SetBounder(0);
}

void LevelBoundController::SetBounder(int areaId) {
  _areaId = areaId;
  if (const LevelBounderData* area = _bounders.TryGet(areaId)) {
    _bounds = area->ToRect();
    // Widens only the camera's rectangle. Detection uses the area's own rectangle, so an object in
    // the added strip is not found through it.
    _bounds.min.y -= BOTTOM_EXTENSION;
  }
  DetechObjectsInBound();
  ResetCameraBounder();
}

void LevelBoundController::UpdateBounder(int areaId) {
  _areaId = areaId;
  DetechObjectsInBound();
  // The union keeps what the camera could already reach: x from 0 to 10 joined with 10 to 25 gives
  // 0 to 25.
  if (const LevelBounderData* area = _bounders.TryGet(areaId)) _bounds = _bounds.Union(area->ToRect());
  ResetCameraBounder();
}

void LevelBoundController::ResetCameraBounder() const {
  TouchCamera& camera = SingleBehaviour::Of<InputManager>().TouchCamera();
  camera.BoundaryMin = _bounds.min;
  camera.BoundaryMax = _bounds.max;
  camera.ResetCameraBoundaries();
}

Vec2 LevelBoundController::GetAreaBoundCenter(int areaId) const {
  if (const LevelBounderData* area = _bounders.TryGet(areaId)) return area->center;
  return _bounders.empty() ? Vec2(0) : _bounders.begin()->second.center;
}

void LevelBoundController::DetechObjectsInBound() {
  // Area ids count up from 0, so opening area 2 checks 0, 1 and 2. Objects found earlier are
  // entered again, so OnAddedInBound must bear repeated calls.
  for (int areaId = 0; areaId <= _areaId; ++areaId) DetechObjectsInBound(areaId);
}

void LevelBoundController::DetechObjectsInBound(int areaId) {
  const LevelBounderData* area = _bounders.TryGet(areaId);
  if (!area) return;
  for (const auto& [idOnMap, object] : _objectsOnMap) {
    if (object && area->ToRect().Contains(object->OriginPosition())) AddObjectInBound(idOnMap, *object);
  }
}

void LevelBoundController::AddObjectOnMap(int idOnMap, LevelObject& object) {
  CollectionExtension::AddWithLog(_objectsOnMap, idOnMap, object);
}

void LevelBoundController::AddObjectInBound(int idOnMap, LevelObject& object) {
  // A selected object stays out, so a repeated detection does not bring it back.
  if (object.IsSelected()) return;
  object.OnAddedInBound();
  _objectsInBound[idOnMap] = object;
}

bool LevelBoundController::RemoveObject(int idOnMap) {
  if (!_objectsOnMap.contains(idOnMap) || !_objectsInBound.contains(idOnMap)) return false;
  _objectsOnMap.erase(idOnMap);
  _objectsInBound.erase(idOnMap);
  return true;
}

Handle<LevelObject> LevelBoundController::GetRandomObjectInBound() {
  std::vector<Handle<LevelObject>> candidates = GetAllObjectsInBound();
  std::erase_if(candidates, [](const auto& object) {
    return !object || !object->IsSelectable() || object->IsSelected();
  });
  if (candidates.empty()) return nullptr;
  // The upper bound is exclusive: three candidates give an index from 0 to 2.
  return candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

std::vector<Handle<LevelObject>> LevelBoundController::GetAllObjectsInBound() {
  // Catches objects that were added after the area was opened, but only while none is findable;
  // later additions need a detection of their own.
  if (_objectsInBound.empty()) DetechObjectsInBound();
  return _objectsInBound.Values();
}

}  // namespace magpie
