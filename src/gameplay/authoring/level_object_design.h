// Sits on an object while a layout is designed and records the designer's choices for it. The game itself
// never needs one. As an element: <LevelObjectDesign objectId="10234" type="hidden" sortingOrder="250"/>.
#pragma once

#include "engine/scene/component.h"
#include "player_state/layouts/designed_object.h"

namespace magpie {

class LevelObjectDesign : public Component {
public:
  int ObjectId() const { return _objectId; }
  ObjectType Type() const { return _objectType; }
  bool IsCustomLayer() const { return _objectType == ObjectType::Custom; }
  int SortingOrder() const { return SortingOrderOf(_objectType, _sortingOrder); }
  Vec2 Position() const { return GetNode().Position(); }
  // What ScriptableLevelData::ExportTargetObject takes.
  DesignedObject ToDesignedObject() const { return {_objectId, _objectType, Position(), _sortingOrder}; }

  // Makes it a display target whose id is the node's name. Throws std::invalid_argument, changing nothing,
  // when that is no whole number.
  void Reset();
  void SetFromRegen(int objectType, int sortingOrder);
  // Lets the node's LevelObject, if it has one, show the chosen sorting.
  void SetupLayer();
  // Takes the type. An id other than its own is logged as an error and not taken.
  void Set(int objectId, int objectType);
  void RemoveComponent() { Destroy(); }

protected:
  void Configure(const Attributes& attributes) override;

private:
  int _objectId = 0;
  ObjectType _objectType = ObjectType::DisplayTarget;
  int _sortingOrder = 0;  // Counts only for Custom.
};

}  // namespace magpie
