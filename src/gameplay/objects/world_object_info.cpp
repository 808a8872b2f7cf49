#include "gameplay/objects/world_object_info.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "engine/scene/node_tweens.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "foundation/constants/constant_scene.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/pools/pool_manager.h"
#include "gameplay/level/level_manager.h"
#include "ui/screens/root/sprite_utils.h"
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
constexpr float FADE_SECONDS = 0.15f;
constexpr float MOVE_SECONDS = 0.25f;
constexpr auto HOLD = 700ms;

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
  _worldPosition = worldPosition + REST_OFFSET * scale;
  GetNode().SetPosition(worldPosition + START_OFFSET * scale);
  KeepInView(camera.View(), scale);
  SpriteUtils::FitViewport(_iconObject, sprite, ICON_BOX);
  _iconObject->SetSprite(sprite);
  _textName->SetText(LocalizationUtils::GetObjectName(objectId));
  _textProgress->SetText(SingleBehaviour::Of<LevelManager>().GetProgressTargetText(objectId));
  Play().Forget();
}

void WorldObjectInfo::SetDefault() {
  SetActive(false);
  SetAlpha(0);
}

// The body moves aside; the tail stays over the object as far as it can.
void WorldObjectInfo::KeepInView(const Rect& view, float scale) const {
  const float x = (_worldPosition.x - view.Center().x) / scale;
  const float reach = std::max(0.0f, view.Width() / scale / 2 - HALF_WIDTH);
  const float shift = std::clamp(x, -reach, reach) - x;
  _body->SetLocalPosition({shift, 0});
  Node& tail = _tail->GetNode();
  tail.SetLocalPosition({std::clamp(-shift, -TAIL_REACH, TAIL_REACH), tail.LocalPosition().y});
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
  co_await FadeAndMove(0, _worldPosition + LEAVE_OFFSET);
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
