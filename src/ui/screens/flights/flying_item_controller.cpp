/*
 * Carries a found object's icon from the scene to the target list in two stages. The first rents
 * an icon, places it over the object and starts its growth; the second flies it along an arc,
 * reports the landing and gives it back. The level's token travels between them on the icon
 * itself, so both stages judge by the level in which the object was found.
 */
#include "ui/screens/flights/flying_item_controller.h"

#include <algorithm>

#include "engine/assets/sprite.h"
#include "engine/core/random.h"
#include "engine/scene/node_tweens.h"
#include "engine/ui/canvas/rect_transform.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/pools/pool_manager.h"
#include "gameplay/camera/input_manager.h"
#include "gameplay/camera/touch_camera.h"
#include "gameplay/level/level_manager.h"
#include "ui/screens/flights/flying_item.h"
#include "ui/screens/flights/target_flying_item.h"
#include "ui/screens/root/constant_ui.h"
#include "ui/screens/root/sprite_utils.h"

namespace magpie {
namespace {

constexpr float GROW_SECONDS = 0.3f;
constexpr float MIN_FLIGHT_SECONDS = 0.5f;
constexpr float SCREEN_HEIGHTS_A_SECOND = 0.75f;
// How far along the straight line the arc's two inner points stand, and how far from it: shares of its
// length.
constexpr float FIRST_BEND = 0.25f;
constexpr float SECOND_BEND = 0.75f;
constexpr float BULGE = 0.125f;
constexpr int MIN_SWING = 100;
constexpr int MAX_SWING = 300;

}  // namespace

Task<Handle<FlyingItem>> FlyingItemController::ShowScalingItemFromWorldSpace(int objectId,
                                                                             Handle<Node> sceneObject,
                                                                             Handle<RectTransform> rectCanvas,
                                                                             std::function<void()> onStart) {
  const CancellationToken level = SingleBehaviour::Of<LevelManager>().LevelToken();
  // Read before the first wait, because the scene object may be gone by the time the sprite and
  // the icon have arrived.
  const Vec2 position = sceneObject->Position();
  // The icon is rented last, so that nothing can fail or be cancelled while it is out of the pool.
  const Sprite* sprite = co_await SpriteUtils::GetObjectSprite(objectId);
  const Handle<FlyingItem> item =
      co_await SingleBehaviour::Of<PoolManager>().Rent<FlyingItem>(ConstantUI::FLYING_ITEM, level);
  item->LevelToken = level;
  item->SetParent(*rectCanvas, rectCanvas->WorldToLocal(position));
  // Without a sprite the icon has no size, and DoScaleUp then ends at once.
  item->SetIcon(sprite, sprite ? GetSpriteSizeFromWorld(*sprite) : Vec2(0));
  if (onStart) onStart();
  // Not awaited, so the caller gets the icon while it still grows and the flight may begin before
  // the growth is over.
  item->DoScaleUp(GROW_SECONDS).Forget();
  co_return item;
}

Task<> FlyingItemController::DoShowFlyingRewardOnUI(int objectId, Handle<FlyingItem> flyingItem,
                                                    Handle<TargetFlyingItem> target,
                                                    Handle<RectTransform> rectCanvas) {
  const CancellationToken level = flyingItem->LevelToken;
  if (target) {
    const Vec2 from = flyingItem->GetNode().LocalPosition();
    const Vec2 to = rectCanvas->WorldToLocal(target->GetNode().Position());
    // The screen is measured in the same units as the way, or a small window would slow the flight down.
    const float speed = SCREEN_HEIGHTS_A_SECOND * _rectTransform->Size().y;
    // On a canvas 1000 units high the speed is 750 units a second: a way of 900 takes 1.2 seconds,
    // while one of 150 would take 0.2 and is held to 0.5.
    const float duration = std::max(Distance(from, to) / speed, MIN_FLIGHT_SECONDS);
    const auto path = CreateLocalPath(from, to);
    // The same duration as the flight, so that the icon reaches its final size as it arrives.
    flyingItem->DoScaleToLanding(duration, target->Size());
    const Tween flight =
        DoLocalPath(flyingItem->GetNode(), {path.begin(), path.end()}, duration).SetEase(Ease::InCubic);
    // Leaving the level ends the wait without cancelling this task, which still has to return the
    // icon below.
    co_await WaitUntil([&] { return !flight.IsActive() || level.IsCancelled(); });
  }

  if (!level.IsCancelled()) {
    // Checked again, since the target may have gone during the flight. The message goes out even
    // without one.
    if (target) target->DoScale();
    GameMessenger::Publish<MessageType::FlyingItemReached>(objectId);
  }
  SingleBehaviour::Of<PoolManager>().Return(ConstantUI::FLYING_ITEM, flyingItem);
}

Vec2 FlyingItemController::GetSpriteSizeFromWorld(const Sprite& sprite) const {
  const float viewHeight = 2 * SingleBehaviour::Of<InputManager>().TouchCamera().CamZoom();
  // Pixels become world units, then canvas units. With a zoom of 5 the view is 10 world units
  // high, so a canvas of 1000 has 100 units for each; a sprite of 200 pixels at 100 a unit covers
  // 200.
  return sprite.size / sprite.pixelsPerUnit * (_rectTransform->Size().y / viewHeight);
}

std::array<Vec2, 4> FlyingItemController::CreateLocalPath(Vec2 from, Vec2 to) {
  const Vec2 path = to - from;
  const float bulge = BULGE * Length(path);
  // From (0, 0) to (400, 0) the bulge is 50 and the inner points are (100, 50) and (300, 50).
  return {from, GetPointFromNormalVector(path, from + FIRST_BEND * path, bulge),
          GetPointFromNormalVector(path, from + SECOND_BEND * path, bulge), to};
}

Vec2 FlyingItemController::GetPointFromNormalVector(Vec2 path, Vec2 point, float distance) {
  const float length = Length(path);
  if (length == 0) return point;
  // The path turned a quarter clockwise and cut to the distance. Whichever sign points up is
  // taken; on a vertical path neither does, and the point moves left for a way up and right for a
  // way down.
  const Vec2 toRight = Vec2(path.y, -path.x) * (distance / length);
  return toRight.y > 0 ? point + toRight : point - toRight;
}

std::array<Vec2, 3> FlyingItemController::CreateLocalPathOnUiToTarget(Vec2 from, Vec2 to) {
  const auto swing = static_cast<float>(Random::Range(MIN_SWING, MAX_SWING));
  // The middle point is pushed towards the target's side: from (0, 0) to (200, 400) with a swing
  // of 150 it is (250, 200). With equal x it goes left.
  return {from, (from + to) / 2.0f + Vec2(from.x < to.x ? swing : -swing, 0), to};
}

void FlyingItemController::OnCreated() {
  _rectTransform = &RectTransform::Of(GetNode());
}

}  // namespace magpie
