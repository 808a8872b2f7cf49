// The three frames that hold the gameplay screen's controls. They slide in when the clouds have opened, and
// out of the player's way on request. It stands on the screen's root; its tasks end as cancelled with it.
#pragma once

#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "engine/scene/component.h"

namespace magpie {

class RectTransform;

class GameplayFrames final : public Component {
public:
  // Puts the frames out of sight.
  void SetupFirstOpen();
  Task<> PlayAnimationFirstOpen();

  // Collapses or expands. True when it has expanded; false also, at once, while the frames are still moving.
  Task<bool> ToggleCollapse();

  // Lifts the bottom frame above the tutorial's overlay, or puts it back.
  void HighlightAnchorBottom(bool isHighlighted);

  // The part of the view, in world units, that the controls at the top and at the bottom leave to the scene,
  // as they stand now. It is always clear of the advert banner's place.
  Rect SceneArea(const Rect& view) const;

private:
  struct Pose;

  void OnCreated() override;
  Tween MoveTo(const Pose& pose) const;
  void ShowCollapsible(bool isShown) const;
  void PointArrow(bool isExpanded) const;

  Node* _rectCollapseArrow = nullptr;
  RectTransform* _frameBottom = nullptr;
  RectTransform* _frameLeft = nullptr;
  RectTransform* _frameRight = nullptr;
  Node* _hideOnCollapse = nullptr;
  bool _isBlockCollapse = false;
  bool _isCollapsing = false;
};

}  // namespace magpie
