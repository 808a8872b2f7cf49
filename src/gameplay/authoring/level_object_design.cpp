/*
 * Records an object's id, type and sorting order, read from attributes, from the node's name or
 * from a caller's numbers. Storing them does not touch the object on screen. SetupLayer hands them
 * to the LevelObject, so it has to run after a change that should be visible.
 */
#include "gameplay/authoring/level_object_design.h"

#include <stdexcept>

#include "engine/assets/attributes.h"
#include "engine/core/try_parse.h"
#include "foundation/utils/k_log.h"
#include "gameplay/objects/level_object.h"

namespace magpie {

void LevelObjectDesign::Configure(const Attributes& attributes) {
  _objectId = attributes.GetInt("objectId");
  _objectType = attributes.GetChoice("type",
                                     {{"hidden", ObjectType::HiddenTarget},
                                      {"environment", ObjectType::Environment},
                                      {"display", ObjectType::DisplayTarget},
                                      {"custom", ObjectType::Custom}},
                                     _objectType);
  _sortingOrder = attributes.GetInt("sortingOrder");
}

void LevelObjectDesign::Reset() {
  const std::string_view name = GetNode().Name();
  const std::optional<int> objectId = TryParse<int>(name);
  // Thrown before a field is written, so a failed reset keeps the old id and type.
  if (!objectId) throw std::invalid_argument("The name " + std::string(name) + " is not an object id");
  _objectId = *objectId;
  _objectType = ObjectType::DisplayTarget;
}

void LevelObjectDesign::SetFromRegen(int objectType, int sortingOrder) {
  // The cast checks nothing, so the number must be one of ObjectType.
  _objectType = static_cast<ObjectType>(objectType);
  _sortingOrder = sortingOrder;
}

void LevelObjectDesign::SetupLayer() {
  if (auto* object = GetNode().GetComponent<LevelObject>())
    object->SetLayer(static_cast<int>(_objectType), _sortingOrder);
}

void LevelObjectDesign::Set(int objectId, int objectType) {
  // A mismatch does not end the call: the type is still stored.
  if (objectId != _objectId) KLog::LogError("Invalid Object Id {0} with {1}", _objectId, objectId);
  _objectType = static_cast<ObjectType>(objectType);
}

}  // namespace magpie
