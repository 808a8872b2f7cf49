// One placed object of a level. It cannot be tapped until its area opens; a tap selects it and asks the level
// manager, and it is then either collected, for good, or selectable again.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "player_state/layouts/level_object_data.h"

namespace magpie {

class BaseObjectVisual;
class Collider2D;
class LevelManager;
class Material;

class LevelObject : public Component {
public:
  // The zoom that the camera takes to show one object.
  static constexpr float FOCUS_ZOOM = 5;

  // With isDesign the type is also recorded in the node's LevelObjectDesign.
  void Initialize(const LevelObjectData& objectData, bool isDesign);
  void SetLayer(int objectType, int sortingOrder);
  void SetupVisualMaterial(std::shared_ptr<Material> material);
  void DetechCollider();

  int ObjectId() const { return _objectId; }
  int IdOnMap() const { return _idOnMap; }
  int ObjectType() const { return _objectType; }
  // Where the layout puts it, wherever it has flown since.
  Vec2 OriginPosition() const { return _originPosition; }
  bool IsTargetObject() const;
  bool IsSelectable() const { return _isSelectable; }
  // A collect is under way or done.
  bool IsSelected() const { return _isSelected; }
  bool IsCollected() const { return _isCollected; }
  // The middle of the area that answers to taps.
  Vec2 TapPosition() const;

  // A tap. On an object that is not selectable it only logs an error.
  void Select();
  void OnAddedInBound();
  void OnCollectSuccess();
  void OnCollectFailed();
  // Only while the tutorial shows.
  void SetTutorialInteracable(bool status);

  // Glides the camera here, and ends when that time is over; at once if the camera is here already.
  Task<> Focus(float transitionDuration, bool isZoom);
  // Highlights the object until it is next selected, and then runs the action: at once if it is collected.
  void SetToFindingObject(std::function<void()> onSelectAction);
  void ShowHighLight();
  // The mark of the first object of a pair.
  void PlaySelectedAnimation();
  void StopSelectedAnimation();
  // Flies there, out of a finger's reach, and is collected. Nothing happens to one that is selected.
  Task<> FlyToMagnet(Vec2 destination);

  void PlayCollectedAnimation();
  Task<> ShowWorldInfo();
  Task<> FillColor();

private:
  void OnCreated() override;
  void EndFinding();
  void ShowBurst() const;
  Task<> ColorInAndLand();

  BaseObjectVisual* _visual = nullptr;
  Collider2D* _collider2D = nullptr;
  Node* _worldInfoAnchor = nullptr;
  Node* _findingHighLight = nullptr;
  Node* _matchingHighLight = nullptr;
  std::function<void()> _onSelectFinding;
  Handle<LevelManager> _levelManager;

  int _objectId = 0;
  int _idOnMap = 0;
  int _objectType = 0;
  Vec2 _originPosition{0};
  bool _isSelectable = false;
  bool _isSelected = false;
  bool _isCollected = false;
};

}  // namespace magpie
