/*
 * Carries one object of a level from placement to being found. A tap through Select or a magnet
 * through FlyToMagnet hands it to the level manager, and OnCollectSuccess or OnCollectFailed
 * settles the outcome. The flags _isSelectable, _isSelected and _isCollected keep an object from
 * being handed over twice. Success disables the collider, plays the effect of the level type and
 * shows an info bubble.
 */
#include "gameplay/objects/level_object.h"

#include "engine/scene/collider_2d.h"
#include "engine/scene/node_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constants/constant_scene.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/utils/k_log.h"
#include "gameplay/authoring/level_object_design.h"
#include "gameplay/camera/focus_camera_on_item.h"
#include "gameplay/camera/input_controller.h"
#include "gameplay/camera/input_manager.h"
#include "gameplay/camera/touch_camera.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/objects/base_object_visual.h"
#include "gameplay/objects/world_object_info.h"

namespace magpie {
namespace {

constexpr int FOUND_VIBRATION_MS = 40;
constexpr float MAGNET_UNITS_PER_SECOND = 70;
constexpr float FILL_COLOR_SECONDS = 0.75f;
constexpr int BURST_FRAMES = 34;

}  // namespace

void LevelObject::OnCreated() {
  _visual = GetNode().GetComponentInChildren<BaseObjectVisual>();
  DetechCollider();
  _worldInfoAnchor = Find("worldInfoAnchor");
  _findingHighLight = Find("findingHighLight");
  _matchingHighLight = Find("matchingHighLight");
}

// Expects OnCreated to have found the parts, and throws before changing any state when the visual,
// the collider or the matching highlight is absent.
void LevelObject::Initialize(const LevelObjectData& objectData, bool isDesign) {
  if (!_visual || !_collider2D || !_matchingHighLight) {
    throw std::runtime_error(fmt::format("The template of object {} is incomplete", objectData.ObjectId));
  }
  _levelManager = SingleBehaviour::Of<LevelManager>();
  _objectId = objectData.ObjectId;
  _idOnMap = objectData.IdOnMap;
  // Data with type 0 counts as a display target, so the object can still be found.
  _objectType = objectData.ObjectType == 0 ? LevelObjectType::DISPLAY_TARGET_OBJECT : objectData.ObjectType;
  _originPosition = objectData.Position;
  GetNode().SetPosition(_originPosition);
  // Nothing can be tapped yet; OnAddedInBound makes a target selectable.
  _isSelectable = _isSelected = _isCollected = false;
  SetLayer(objectData.ObjectType, objectData.SortingOrder);

  const char* tag = IsTargetObject() ? ConstantTag::TARGET_OBJECT : ConstantTag::DEFAULT;
  // Scenery gets no active collider, so it cannot take the taps meant for targets.
  _collider2D->SetEnabled(IsTargetObject());
  _collider2D->GetNode().SetTag(tag);
  GetNode().SetTag(tag);
  if (isDesign) GetNode().RequireComponent<LevelObjectDesign>().Set(_objectId, _objectType);
}

void LevelObject::SetLayer(int objectType, int sortingOrder) {
  if (_visual)
    _visual->Setup(_objectId, SortingOrderOf(static_cast<magpie::ObjectType>(objectType), sortingOrder));
}

void LevelObject::SetupVisualMaterial(std::shared_ptr<Material> material) {
  _visual->SetupMaterial(std::move(material));
}

void LevelObject::DetechCollider() {
  // Looks only while none is held, so repeated calls keep the first collider found.
  if (!_collider2D) _collider2D = GetNode().GetComponentInChildren<Collider2D>();
}

bool LevelObject::IsTargetObject() const {
  using enum magpie::ObjectType;
  const auto type = static_cast<magpie::ObjectType>(_objectType);
  return type == HiddenTarget || type == DisplayTarget || type == Custom;
}

Vec2 LevelObject::TapPosition() const {
  return _collider2D->WorldCenter();
}

// Both flags are exchanged before the level manager is called, so a second tap during collection
// is turned away. The finding highlight ends even if the object is then rejected.
void LevelObject::Select() {
  if (!std::exchange(_isSelectable, false)) {
    KLog::LogError("Object Id {0} at {1} is not selectable", _objectId, ToString(_originPosition));
    return;
  }
  if (std::exchange(_isSelected, true)) {
    KLog::LogError("Object Id {0} at {1} is selected", _objectId, ToString(_originPosition));
    return;
  }
  EndFinding();
  _levelManager->CollectObject(*this);
}

void LevelObject::OnAddedInBound() {
  // An object that is already being collected must not become tappable again when its area is
  // added.
  if (!_isSelected) _isSelectable = IsTargetObject();
}

void LevelObject::OnCollectSuccess() {
  // The first object of a pair gets here without a tap of its own.
  _isCollected = _isSelected = true;
  _isSelectable = false;
  EndFinding();
  // What stays in the scene after it was found is scenery, and must not keep taps from a neighbour.
  _collider2D->SetEnabled(false);

  auto& audio = SingleBehaviour::Of<AudioManager>();
  audio.PlaySound(ConstantAudio::SFX_CLICK);
  audio.PlayVibrate(FOUND_VIBRATION_MS);
  PlayCollectedAnimation();
  ShowWorldInfo().Forget();
}

void LevelObject::OnCollectFailed() {
  // A late failure must not make an object that was already found selectable again.
  if (_isCollected) return;
  _isSelected = false;
  _isSelectable = IsTargetObject();
}

void LevelObject::SetTutorialInteracable(bool status) {
  if (_isCollected || !_levelManager->IsTutorialShowing()) return;
  _isSelectable = status;
  KLog::Log("Set Status: {0}", status ? "True" : "False");
}

Task<> LevelObject::Focus(float transitionDuration, bool isZoom) {
  auto& input = SingleBehaviour::Of<InputManager>();
  FocusCameraOnItem& focus = input.FocusCameraOnItem();
  const Vec2 target = _visual->Position();
  // Both the position and the zoom must match, the zoom within its tolerance. Then the duration
  // becomes 0 and the caller does not wait for a camera that is already there.
  const bool isThere =
      focus.IsReachTargetPosition(target) &&
      std::abs(input.TouchCamera().CamZoom() - FOCUS_ZOOM) < ConstantLayer::TOLERANCE_CAM_ZOOM;
  focus.transitionDuration = isThere ? 0 : transitionDuration;
  if (isZoom) {
    focus.FocusCameraOnTarget(target, 0, FOCUS_ZOOM, false);
  } else {
    focus.FocusCameraOnTarget(target);
  }
  co_await Delay(Seconds(focus.transitionDuration), *this);
}

void LevelObject::SetToFindingObject(std::function<void()> onSelectAction) {
  _onSelectFinding = std::move(onSelectAction);
  ShowHighLight();
  // An object found earlier gets no further tap, so its callback runs at once and the highlight
  // goes out again.
  if (_isCollected) EndFinding();
}

void LevelObject::EndFinding() {
  _findingHighLight->SetActive(false);
  // The callback is taken out before it runs, so it fires once and may itself set a new one.
  if (const auto action = std::exchange(_onSelectFinding, nullptr)) action();
}

void LevelObject::ShowHighLight() {
  _findingHighLight->SetActive(true);
}

void LevelObject::PlaySelectedAnimation() {
  _matchingHighLight->SetActive(true);
}

void LevelObject::StopSelectedAnimation() {
  _matchingHighLight->SetActive(false);
}

Task<> LevelObject::FlyToMagnet(Vec2 destination) {
  // Claims the object for the magnet; if a tap or another magnet was first, nothing happens.
  if (std::exchange(_isSelected, true)) co_return;
  _isSelectable = false;
  _collider2D->SetEnabled(false);
  SetLayer(LevelObjectType::DISPLAY_TARGET_OBJECT, 0);
  // The speed is constant on average, so 140 units take 2 seconds, although the easing starts
  // slowly and ends fast.
  const float seconds = Distance(GetNode().Position(), destination) / MAGNET_UNITS_PER_SECOND;
  co_await DoMove(GetNode(), destination, seconds).SetEase(Ease::InQuint);
  // Switched on before the object is handed over, because OnCollectSuccess switches it off for
  // good while a rejected object needs it.
  _collider2D->SetEnabled(true);
  _levelManager->CollectObject(*this);
}

void LevelObject::PlayCollectedAnimation() {
  switch (_levelManager->LvlType) {
    case LevelType::CHALLENGE_BALLOON:
      ShowBurst();
      SetActive(false);
      // Reported directly, since here no item flies that could report its own arrival.
      _levelManager->OnFlyingItemReached(_objectId);
      break;
    case LevelType::EVENT_BLACK_WHITE:
      ShowBurst();
      ColorInAndLand().Forget();
      break;
    default:
      // The other modes send an item flying from this node instead.
      GameMessenger::Publish<MessageType::ShowFlyingItemFromWorld>({_objectId, GetNode()});
  }
}

void LevelObject::ShowBurst() const {
  SingleBehaviour::Of<InputController>()
      .SpawnTouch("found_burst", _visual->Position(), BURST_FRAMES)
      .Forget();
}

Task<> LevelObject::ColorInAndLand() {
  // Taken before the wait, so that the check afterwards concerns the level in which the object was
  // found, and a level left meanwhile gets no arrival message.
  const CancellationToken level = _levelManager->LevelToken();
  co_await FillColor();
  level.ThrowIfCancelled();
  GameMessenger::Publish<MessageType::FlyingItemReached>(_objectId);
}

Task<> LevelObject::FillColor() {
  // Changes the fade of this object alone, so the others that share the material stay grey.
  const auto fade = [this](float value) { _visual->SetMaterialFloat(BaseObjectVisual::COLOR_FADE, value); };
  co_await Tween::To(*this, [] { return 0.0f; }, fade, 1.0f, FILL_COLOR_SECONDS);
}

Task<> LevelObject::ShowWorldInfo() {
  const Handle<Node> bubble =
      co_await SingleBehaviour::Of<PoolManager>().Rent(ConstantObject::WORLD_OBJECT_INFO);
  const Sprite* sprite = co_await _visual->GetSprite();
  auto* info = bubble ? bubble->GetComponent<WorldObjectInfo>() : nullptr;
  // The object may have been destroyed while the bubble and the picture were loading; the bubble
  // then goes back to the pool unused.
  if (info && !IsDestroyed()) {
    info->Show(_objectId, sprite, _worldInfoAnchor->Position());
  } else {
    SingleBehaviour::Of<PoolManager>().Return(ConstantObject::WORLD_OBJECT_INFO, bubble);
  }
}

}  // namespace magpie
