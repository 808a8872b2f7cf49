// Flies found objects from the scene into the target list. Its rectangle spans the canvas. Points are local
// to the canvas, which hangs in the world in front of the camera. A flight whose level has been left ends at
// once and tells nobody; its icon still goes back to the pool.
#pragma once

#include <array>
#include <functional>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace magpie {

class FlyingItem;
class RectTransform;
class TargetFlyingItem;
struct Sprite;

class FlyingItemController final : public Component {
public:
  // Puts a growing icon over the scene object, and runs onStart in the frame in which it appears. The icon
  // must then be handed to DoShowFlyingRewardOnUI. Ends as cancelled when the level is left first.
  Task<Handle<FlyingItem>> ShowScalingItemFromWorldSpace(int objectId, Handle<Node> sceneObject,
                                                         Handle<RectTransform> rectCanvas,
                                                         std::function<void()> onStart);
  // Flies to where the target stands now, publishes FlyingItemReached and returns the icon to the pool.
  // Without a target it lands where it is.
  Task<> DoShowFlyingRewardOnUI(int objectId, Handle<FlyingItem> flyingItem, Handle<TargetFlyingItem> target,
                                Handle<RectTransform> rectCanvas);

  // The canvas units that the sprite covers in the scene at the camera's zoom.
  Vec2 GetSpriteSizeFromWorld(const Sprite& sprite) const;

  // An arc on the upper side of the straight line.
  static std::array<Vec2, 4> CreateLocalPath(Vec2 from, Vec2 to);
  // The higher of the two points that lie so far from `point`, at right angles to the path; `point` itself
  // for a path of no length.
  static Vec2 GetPointFromNormalVector(Vec2 path, Vec2 point, float distance);
  // A curve that swings out sideways by a random amount.
  static std::array<Vec2, 3> CreateLocalPathOnUiToTarget(Vec2 from, Vec2 to);

private:
  void OnCreated() override;

  RectTransform* _rectTransform = nullptr;
};

}  // namespace magpie
