#include "gameplay/objects/world_object_info.h"

#include <algorithm>
#include <vector>

#include "engine/core/app_local.h"
#include "engine/scene/camera.h"
#include "engine/scene/node_tweens.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/ui/navigation/screen_container.h"
#include "foundation/constants/constant_scene.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/pools/pool_manager.h"
#include "gameplay/level/level_manager.h"
#include "ui/screens/game_play/gameplay_frames.h"
#include "ui/screens/root/sprite_utils.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/root/ui_manager.h"

namespace magpie {
namespace {

// The zoom at which the bubble has the size of its template.
constexpr float NATURAL_ZOOM = 10;
constexpr Vec2 START_OFFSET{0, 2};
constexpr Vec2 REST_OFFSET{0, 0.5f};
constexpr Vec2 LEAVE_OFFSET{0, 2};
constexpr Vec2 ICON_BOX{90, 90};
// In the template's units, from the bubble's middle: the room it needs, and how far along it the tail may
// sit.
constexpr float HALF_WIDTH = 2.3f;
constexpr float TAIL_REACH = 1.45f;
// Kept between two bubbles, and between a bubble and the controls, in the template's units.
constexpr float GAP = 0.1f;
constexpr float FADE_SECONDS = 0.15f;
constexpr float MOVE_SECONDS = 0.25f;
constexpr auto HOLD = 700ms;

// Those placed and not yet back in the pool.
struct ShownBubbles {
  std::vector<const WorldObjectInfo*> bubbles;
};

std::vector<const WorldObjectInfo*>& Shown() {
  return AppLocal<ShownBubbles>().bubbles;
}

// What the gameplay screen's controls leave of the view; all of it on another screen.
Rect RoomOnScreen(const Rect& view) {
  const StackedView* screen = UIExtension::Screens().Top();
  const auto* frames = screen ? screen->GetNode().GetComponent<GameplayFrames>() : nullptr;
  return frames ? frames->SceneArea(view) : view;
}

bool OverlapsSideways(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x;
}

}  // namespace

void WorldObjectInfo::OnCreated() {
  _body = Find("body");
  _tail = Find<SpriteRenderer>("tail");
  _iconObject = Find<SpriteRenderer>("iconObject");
  _frame = Find<SpriteRenderer>("frame");
  _textName = Find<WorldText>("textName");
  _textProgress = Find<WorldText>("textProgress");
}

void WorldObjectInfo::Show(int objectId, const Sprite* sprite, Vec2 worldPosition) {
  const Camera& camera = SingleBehaviour::Of<UIManager>().Camera();
  const float scale = camera.OrthographicSize() / NATURAL_ZOOM;
  GetNode().SetLocalScale(scale);
  SetDefault();
  std::erase(Shown(), this);
  _leaveTo.reset();
  _room = RoomOnScreen(camera.View());
  _worldPosition = worldPosition + REST_OFFSET * scale;
  GetNode().SetPosition(_worldPosition);
  KeepInView(scale);
  PointTail(false);
  _bounds = Measure().Grown(GAP * scale / 2);
  const float drop = (START_OFFSET - REST_OFFSET).y * scale;
  _worldPosition.y = FindRoom(_worldPosition.y, drop);
  // Where there was room only below the object, the tail points up at it from the top of the frame.
  if (worldPosition.y > _worldPosition.y + _frame->GetNode().LocalPosition().y * scale) {
    PointTail(true);
    _bounds = Measure().Grown(GAP * scale / 2);
    _worldPosition.y = FindRoom(_worldPosition.y, drop);
  }
  const float belowTop = std::max(_worldPosition.y, _room.max.y - _bounds.max.y);
  GetNode().SetPosition({_worldPosition.x, std::min(_worldPosition.y + drop, belowTop)});
  Shown().push_back(this);
  SpriteUtils::FitViewport(_iconObject, sprite, ICON_BOX);
  _iconObject->SetSprite(sprite);
  _textName->SetText(LocalizationUtils::GetObjectName(objectId));
  _textProgress->SetText(SingleBehaviour::Of<LevelManager>().GetProgressTargetText(objectId));
  Play().Forget();
}

void WorldObjectInfo::OnDisable() {
  std::erase(Shown(), this);
}

void WorldObjectInfo::SetDefault() {
  SetActive(false);
  SetAlpha(0);
}

// The body moves aside; the tail stays over the object as far as it can.
void WorldObjectInfo::KeepInView(float scale) const {
  const float x = (_worldPosition.x - _room.Center().x) / scale;
  const float reach = std::max(0.0f, _room.Width() / scale / 2 - HALF_WIDTH);
  const float shift = std::clamp(x, -reach, reach) - x;
  _body->SetLocalPosition({shift, 0});
  Node& tail = _tail->GetNode();
  tail.SetLocalPosition({std::clamp(-shift, -TAIL_REACH, TAIL_REACH), tail.LocalPosition().y});
}

// The template's tail hangs below the frame; pointing up, it is mirrored about the frame's middle.
void WorldObjectInfo::PointTail(bool isUp) const {
  Node& tail = _tail->GetNode();
  const float frameMiddle = _frame->GetNode().LocalPosition().y;
  const float below = std::min(tail.LocalPosition().y, 2 * frameMiddle - tail.LocalPosition().y);
  tail.SetLocalPosition({tail.LocalPosition().x, isUp ? 2 * frameMiddle - below : below});
  tail.SetLocalScale({1, isUp ? -1.0f : 1.0f});
}

// It stays in the room from where it drops in to where it leaves, and out of the way of every other bubble
// until that one has left. Where there is no such place, it leaves by less (RoomToLeave), then also drops in
// from lower down; where there is none at all, it stays in the room.
float WorldObjectInfo::FindRoom(float rest, float drop) const {
  const float lowest = _room.min.y - _bounds.min.y;
  std::vector<std::pair<float, float>> taken;
  const Rect mine = BoundsAt({_worldPosition.x, rest});
  for (const WorldObjectInfo* other : Shown()) {
    const Rect extent = other->Extent();
    if (!OverlapsSideways(mine, extent)) continue;
    taken.emplace_back(extent.min.y - drop - _bounds.max.y, extent.max.y - _bounds.min.y);
  }
  const auto nearest = [&](float highest) -> std::optional<float> {
    if (highest < lowest) return std::nullopt;
    std::vector<float> candidates{std::clamp(rest, lowest, highest)};
    for (const auto& [below, above] : taken) candidates.insert(candidates.end(), {below, above});
    std::optional<float> best;
    for (const float y : candidates) {
      const bool isFree = y >= lowest && y <= highest && std::ranges::none_of(taken, [y](const auto& range) {
                            return y > range.first && y < range.second;
                          });
      if (isFree && (!best || std::abs(y - rest) < std::abs(*best - rest))) best = y;
    }
    return best;
  };
  const float belowTop = _room.max.y - _bounds.max.y;
  if (const auto y = nearest(belowTop - std::max(drop, LEAVE_OFFSET.y))) return *y;
  if (const auto y = nearest(belowTop - drop)) return *y;
  if (const auto y = nearest(belowTop)) return *y;
  return std::clamp(rest, lowest, std::max(lowest, belowTop));
}

// Up to the top of the room, and to the lowest bubble above it.
float WorldObjectInfo::RoomToLeave() const {
  const Rect now = BoundsAt(GetNode().Position());
  float room = _room.max.y - now.max.y;
  for (const WorldObjectInfo* other : Shown()) {
    const Rect extent = other->Extent();
    if (other != this && OverlapsSideways(now, extent) && extent.min.y >= now.max.y)
      room = std::min(room, extent.min.y - now.max.y);
  }
  return std::clamp(room, 0.0f, LEAVE_OFFSET.y);
}

Rect WorldObjectInfo::Extent() const {
  const Vec2 now = GetNode().Position();
  const float lowest = std::min(now.y, _worldPosition.y);
  const float highest = std::max(now.y, _leaveTo.value_or(_worldPosition).y);
  const Rect bounds = BoundsAt(now);
  return {{bounds.min.x, lowest + _bounds.min.y}, {bounds.max.x, highest + _bounds.max.y}};
}

Rect WorldObjectInfo::BoundsAt(Vec2 position) const {
  return {_bounds.min + position, _bounds.max + position};
}

Rect WorldObjectInfo::Measure() const {
  const Vec2 origin = GetNode().Position();
  Rect drawn = _frame->GetNode().LocalToWorld().Bounds(_frame->LocalBounds());
  drawn = drawn.Union(_tail->GetNode().LocalToWorld().Bounds(_tail->LocalBounds()));
  return {drawn.min - origin, drawn.max - origin};
}

Task<> WorldObjectInfo::Play() {
  co_await FadeIn();
  co_await Delay(HOLD, *this);
  co_await FadeOut();
}

Task<> WorldObjectInfo::FadeIn() {
  SetActive(true);
  co_await FadeAndMove(1, _worldPosition);
}

Task<> WorldObjectInfo::FadeOut() {
  _leaveTo = _worldPosition + Vec2(0, RoomToLeave());
  co_await FadeAndMove(0, *_leaveTo);
  SingleBehaviour::Of<PoolManager>().Return(ConstantObject::WORLD_OBJECT_INFO, GetNode());
}

Tween WorldObjectInfo::FadeAndMove(float alpha, Vec2 position) {
  const Tween fade = Tween::To(
      *this, [this] { return _frame->GetColor().a; }, [this](float to) { SetAlpha(to); }, alpha,
      FADE_SECONDS);
  return Tween::Sequence().Append(fade).Join(DoMove(GetNode(), position, MOVE_SECONDS));
}

void WorldObjectInfo::SetAlpha(float alpha) {
  for (SpriteRenderer* sprite : {_iconObject, _frame, _tail})
    sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
  for (WorldText* text : {_textName, _textProgress}) text->SetColor(text->GetColor().WithAlpha(alpha));
}

}  // namespace magpie
