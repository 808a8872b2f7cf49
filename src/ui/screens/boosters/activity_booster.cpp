/*
 * Runs one booster from the overlay's opening to its end. Initialize takes the booster type and
 * the candidate targets, Setup prepares the compass and its subscriptions, and DidEnter starts the
 * work once the overlay is in. Both boosters draw their targets from the same shrinking list, the
 * compass one at a time as they are collected, the magnet in a short run. Every ending goes
 * through EndBooster, guarded by _hasEnded.
 */
#include "ui/screens/boosters/activity_booster.h"

#include "engine/core/random.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/widgets/text.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "foundation/lifecycle/game_manager.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/tick/time_update_service.h"
#include "gameplay/camera/input_manager.h"
#include "gameplay/camera/touch_input_controller.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/objects/level_object.h"
#include "player_state/time_manager.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/root/ui_manager.h"

namespace magpie {
namespace {

constexpr float TURN_SECONDS = 0.25f;
constexpr float FULL_TURN = 360;
// Closer to the middle of the screen than this many canvas units, a target has no direction.
constexpr float MIN_AIM_DISTANCE = 1e-5f;
// Squared, so it stands for a distance of 1e-5.
constexpr float SAME_PLACE_SQR_DISTANCE = 1e-10f;
constexpr int MAGNET_PULLS = 3;
constexpr int MAGNET_LINGER_FRAMES = 30;

TimeUpdateService& Tick() {
  return SingleBehaviour::Of<GameManager>().TimeUpdateService();
}

}  // namespace

void ActivityBooster::OnCreated() {
  _magnet = Find("magnet");
  _compass = Find("compass");
  _textTime = Find<Text>("textTime");
  _rectMagnet = Find("rectMagnet");
  _rectCompassArrow = Find("rectCompassArrow");
}

Task<> ActivityBooster::Initialize(ViewArgs args) {
  // Without a type the booster is NONE, and DidEnter hides the overlay again.
  _boosterType = args.GetOr(0, BoosterType::NONE);
  _objectsInBound = args.GetOr(1, _objectsInBound);
  Setup();
  return {};
}

void ActivityBooster::Setup() {
  // The magnet shows only once the overlay is in, as it starts to pull.
  _magnet->SetActive(false);
  _compass->SetActive(_boosterType == BoosterType::COMPASS);
  if (_boosterType != BoosterType::COMPASS) return;
  // Shows the full time while the overlay comes in; the countdown itself starts in RegisterTime.
  ShowTime(INTERVAL_COMPASS);
  _onCollectObject = GameMessenger::Scope<MessageType::CollectTargetObject>().Subscribe(
      [this](const CollectTargetMessage& collected) { OnSelectFromCompass(collected); });
  _onDragUpdate = SingleBehaviour::Of<InputManager>().TouchInputController().OnDragUpdate.Subscribe(
      [this](Vec2, Vec2, Vec2) { OnDragUpdate(); });
}

void ActivityBooster::DidEnter() {
  // The level can have been left while the overlay was loading.
  const bool hasLevel = SingleBehaviour::Of<LevelManager>().State() != GameState::LOADING;
  if (hasLevel && _boosterType == BoosterType::COMPASS) {
    ActiveCompass();
    // With no target left, ActiveCompass has already ended the booster. Registering after that
    // would leave a tick that EndBooster, which acts once, no longer removes.
    if (!_hasEnded) RegisterTime();
  } else if (hasLevel && _boosterType == BoosterType::MAGNET) {
    _magnet->SetActive(true);
    ActiveMagnet().Forget();
  } else {
    Hide();
  }
}

Handle<LevelObject> ActivityBooster::DrawCandidate() {
  // Objects may have been destroyed, selected or stopped being targets since the list was made, so
  // it is weeded at each draw.
  std::erase_if(_objectsInBound, [](const auto& object) {
    return !object || object->IsSelected() || !object->IsTargetObject();
  });
  if (_objectsInBound.empty()) return nullptr;
  const auto drawn = _objectsInBound.begin() + Random::Range(0, static_cast<int>(_objectsInBound.size()));
  // Copied out before the erase, which invalidates the iterator. Once erased, the object is not
  // drawn again.
  Handle<LevelObject> candidate = *drawn;
  _objectsInBound.erase(drawn);
  return candidate;
}

void ActivityBooster::ActiveCompass() {
  _currentTargetObject = DrawCandidate();
  if (_currentTargetObject) {
    RotateToTarget();
  } else {
    Hide();
  }
}

void ActivityBooster::RegisterTime() {
  _startTime = Singleton::Of<TimeManager>().Time();
  Tick().Register(*this);
}

Task<> ActivityBooster::UpdateAtFixedInterval() {
  _remainingTime = Singleton::Of<TimeManager>().GetCountDownTime(_startTime, INTERVAL_COMPASS);
  // A device clock that is put back must not keep the other boosters blocked for that long.
  if (_remainingTime > INTERVAL_COMPASS) _remainingTime = 0;
  ShowTime(_remainingTime);
  if (_remainingTime <= 0) Hide();
  return {};
}

void ActivityBooster::ShowTime(std::int64_t seconds) {
  _textTime->SetText(Singleton::Of<TimeManager>().GetTimeForDisplay(seconds));
}

// The turn only takes the lag away, so the arrow ends on its target however the camera moves meanwhile.
void ActivityBooster::RotateToTarget() {
  if (!_currentTargetObject) return;
  // The remainder lies between -180 and 180, so the arrow takes the short way. At 350 degrees with
  // the target at 10, the lag is -20 rather than 340.
  _arrowLag = std::remainder(_rectCompassArrow->LocalRotation() - TargetBearing(), FULL_TURN);
  Tween::To(*this, [this] { return _arrowLag; }, [this](float lag) { _arrowLag = lag; }, 0.0f, TURN_SECONDS);
}

// Drags, the coasting after them and zooms all change the bearing.
void ActivityBooster::LateUpdate() {
  if (_currentTargetObject) _rectCompassArrow->SetLocalRotation(TargetBearing() + _arrowLag);
}

float ActivityBooster::TargetBearing() const {
  const RectTransform& canvas = SingleBehaviour::Of<UIManager>().RectCanvas();
  const Vec2 way = canvas.WorldToLocal(_currentTargetObject->OriginPosition());
  // Taking the lag off makes LateUpdate's sum come out at the present rotation, so the arrow stays
  // still.
  if (Length(way) <= MIN_AIM_DISTANCE) return _rectCompassArrow->LocalRotation() - _arrowLag;
  // Zero points up and angles grow anticlockwise: a target straight to the right, at (100, 0),
  // gives -90.
  return std::atan2(-way.x, way.y) / RADIANS_PER_DEGREE;
}

void ActivityBooster::OnSelectFromCompass(const CollectTargetMessage& collected) {
  // The id is not enough, the place must match too; collecting another object with the same id
  // leaves the compass on its target.
  if (_currentTargetObject && collected.ObjectId == _currentTargetObject->ObjectId() &&
      SqrLength(collected.OriginPosition - _currentTargetObject->OriginPosition()) <
          SAME_PLACE_SQR_DISTANCE) {
    ActiveCompass();
  }
}

Task<> ActivityBooster::ActiveMagnet() {
  int pulls = 0;
  // Each flight is awaited before the next draw, and the flag is checked in between, so an overlay
  // that goes away stops the run. It also ends early when the candidates run out.
  for (; pulls < MAGNET_PULLS && !_hasEnded; ++pulls) {
    const Handle<LevelObject> target = DrawCandidate();
    if (!target) break;
    co_await target->FlyToMagnet(_rectMagnet->Position());
  }
  // The magnet lingers only if it pulled something.
  if (pulls > 0) co_await DelayFrame(MAGNET_LINGER_FRAMES, *this);
  Hide();
}

void ActivityBooster::Hide() {
  // The end is announced before the overlay starts to hide. OnDisable calls EndBooster again
  // later, which then does nothing.
  EndBooster();
  UIExtension::HideActivity(*this, true).Forget();
}

void ActivityBooster::EndBooster() {
  // The flag is set before anything is published, so a listener that hides the overlay in response
  // cannot cause a second announcement.
  if (std::exchange(_hasEnded, true)) return;
  if (_boosterType == BoosterType::COMPASS) {
    _onCollectObject.Dispose();
    _onDragUpdate.Disconnect();
    // Only the compass subscribes and ticks, so only it has these to undo.
    Tick().Unregister(*this);
  }
  GameMessenger::Publish<MessageType::DeactiveBooster>(_boosterType);
}

}  // namespace magpie
