#include "gameplay/objects/world_object_info.h"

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
constexpr float FADE_SECONDS = 0.15f;
constexpr float MOVE_SECONDS = 0.25f;
constexpr auto HOLD = 700ms;

}  // namespace

void WorldObjectInfo::OnCreated() {
  _iconObject = Find<SpriteRenderer>("iconObject");
  _frame = Find<SpriteRenderer>("frame");
  _textName = Find<WorldText>("textName");
  _textProgress = Find<WorldText>("textProgress");
}

void WorldObjectInfo::Show(int objectId, const Sprite* sprite, Vec2 worldPosition) {
  const float scale = SingleBehaviour::Of<UIManager>().Camera().OrthographicSize() / NATURAL_ZOOM;
  GetNode().SetLocalScale(scale);
  SetDefault();
  _worldPosition = worldPosition + REST_OFFSET * scale;
  GetNode().SetPosition(worldPosition + START_OFFSET * scale);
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
  for (SpriteRenderer* sprite : {_iconObject, _frame}) sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
  for (WorldText* text : {_textName, _textProgress}) text->SetColor(text->GetColor().WithAlpha(alpha));
}

}  // namespace magpie
