// What the level manager does for others: tracking, fog, the camera, adverts, the online check and queries.
#include "engine/ports/device.h"
#include "engine/ports/port.h"
#include "engine/ui/navigation/modal_container.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "foundation/lifecycle/game_manager.h"
#include "foundation/loading/game_loader.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/tick/time_update_service.h"
#include "gameplay/camera/focus_camera_on_item.h"
#include "gameplay/camera/input_manager.h"
#include "gameplay/camera/touch_camera.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/modes/base_level_controller.h"
#include "gameplay/objects/level_object.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "player_state/data_manager.h"
#include "player_state/time_manager.h"
#include "services/ads/ads_manager.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

constexpr float GLIDE_SECONDS = 1;
// This is counted in frames, so it varies with the frame rate: at 60 frames a second 50 frames
// take about 0.83 s and the fog lifts just before the one-second glide ends, at 30 about 1.67 s,
// well after it.
constexpr int FOG_AFTER_GLIDE_FRAMES = 50;
constexpr auto ONLINE_CHECK_INTERVAL = 60s;

// A network that comes and goes would otherwise pile warnings up before a player who is away.
bool IsWarningOpen() {
  return std::ranges::any_of(UIExtension::Modals().Views(), [](const View* dialog) {
    // A warning that is already closing does not count as open, so a connection lost at that
    // moment can still bring up a new one.
    return dialog->Key() == ConstantUI::MODAL_CONNECTION_WARNING && !dialog->IsLeaving();
  });
}

}  // namespace

void LevelManager::SetLevelIdFromEventDaily(int levelId) {
  if (LvlType == LevelType::EVENT_DAILY) LvlId = levelId;
}

void LevelManager::TrackOpenArea(int areaId, bool updateTracking) {
  // AreaId changes even when nothing is reported, since GetButtonTrackingId and TrackCollectItem
  // read it later. The tracker must learn the new area before TrackLevel is called.
  AreaId = areaId;
  if (!updateTracking || !_levelTracker) return;
  _levelTracker->SetAreaId(_levelController->MapId, areaId);
  TrackLevel(LevelStatus::OPEN_MAP);
}

void LevelManager::TrackLevel(int levelStatus) {
  Singleton::Of<DataManager>().Tracking.UpdateMaxMap(LvlId, AreaId);
  if (_levelTracker) _levelTracker->TrackLevel(LvlId, LvlType, levelStatus);
}

void LevelManager::TrackCollectItem(const LevelObject& object) {
  if (!_levelTracker) return;
  _levelTracker->TrackCollectItem(LvlId, LvlType, _levelController->MapId, AreaId, object.IdOnMap(),
                                  object.OriginPosition());
}

std::string LevelManager::GetButtonTrackingId() const {
  if (LvlType == LevelType::CLASSIC) return fmt::format("{}_{}", LvlId, AreaId);
  return fmt::format("{}_{}", LocalizationUtils::GetTrackingModeName(LvlType), LvlId);
}

Task<> LevelManager::RentFog() {
  co_await _fogs.Rent(GetNode(), LvlType == LevelType::CLASSIC, LevelToken());
}

void LevelManager::CameraFocus() {
  TouchCamera& camera = SingleBehaviour::Of<InputManager>().TouchCamera();
  // The zoom jumps to its maximum first, which gives the glide below its way down to GLIDE_ZOOM.
  // Call this once the level has its controller.
  camera.SetCamZoom(camera.CamZoomMax());
  FocusCameraToTarget(_levelController->GetBounderCenter());
}

void LevelManager::FocusCameraToTarget(Vec2 position) {
  FocusCameraOnItem& focus = SingleBehaviour::Of<InputManager>().FocusCameraOnItem();
  // The duration belongs to the shared camera component, so it is written before each glide and
  // does not depend on what was set there earlier.
  focus.transitionDuration = GLIDE_SECONDS;
  focus.FocusCameraOnTarget(position, 0, GLIDE_ZOOM, true);
}

void LevelManager::FocusCameraToArea(int areaId) {
  if (areaId >= 0) GlideToArea(areaId).Forget();
}

Task<> LevelManager::GlideToArea(int areaId) {
  // When PrepareGlideToArea answers false, as the base controller's does, the camera is not moved,
  // yet the fog is still lifted after the same wait.
  if (_levelController && _levelController->PrepareGlideToArea())
    FocusCameraToTarget(GetCenterOfAreaBounder(areaId));
  // The wait hangs on the level's token, so that a glide begun in a level the player has left does
  // not lift a fog in the next one.
  co_await DelayFrame(FOG_AFTER_GLIDE_FRAMES, LevelToken());
  DeactiveFog(areaId);
}

void LevelManager::ShowInterstitialAds(const std::string& placement) {
  if (Singleton::Of<DataManager>().Purchase.PurchasedRemoveAds) return;
  Singleton::Of<AdsManager>().ShowInterstitialAds(placement);
}

void LevelManager::StartCheckOnline() {
  SingleBehaviour::Of<GameManager>().TimeUpdateService().Register(*this);
}

Task<> LevelManager::UpdateAtFixedInterval() {
  const DateTime now = Singleton::Of<TimeManager>().Time();
  // Either way, or a clock that is put back would stop the checks for that long.
  if (_lastCheckOnlineTime && std::chrono::abs(now - *_lastCheckOnlineTime) <= ONLINE_CHECK_INTERVAL)
    return {};
  // The time is stored whatever the network answers. After a check at second 0, a call at second
  // 60 is still turned away and one at second 61 goes through.
  _lastCheckOnlineTime = now;

  const bool isOffline = !Port<Device>().IsNetworkReachable();
  // The exchange stands first so that each check stores the newest state, even when no dialog
  // follows. Its old value limits the warning to the change from online to offline: starting from
  // false, the results offline, offline, online, offline ask for it at the first and fourth check.
  if (!std::exchange(_isWarningConnection, isOffline) && isOffline && !IsWarningOpen()) {
    UIExtension::OpenModalWhenIdle({ConstantUI::MODAL_CONNECTION_WARNING}).Forget();
  }
  return {};
}

bool LevelManager::IsAvailableTutorial() const {
  return LvlId == TutorialManager::LEVEL_TUTORIAL && LvlType == LevelType::CLASSIC;
}

Task<> LevelManager::SetupTutorial() {
  // While a tutorial is in place, a second call neither builds nor initialises another.
  if (!IsAvailableTutorial() || _tutorialManager) co_return;
  const Handle<Node> tutorial = co_await GameLoader::Instantiate("tutorial", &GetNode());
  if (!tutorial) co_return;
  tutorial->SetLocalPosition(Vec2(0));
  tutorial->SetActive(true);
  _tutorialManager = tutorial->RequireComponent<magpie::TutorialManager>();
  _tutorialManager->Initialize();
}

void LevelManager::ShowTutorial() {
  if (IsAvailableTutorial() && _tutorialManager) _tutorialManager->ShowTutorial().Forget();
}

TutorialManager* LevelManager::TutorialManager() const {
  return _tutorialManager.Get();
}

bool LevelManager::IsTutorialShowing() const {
  return _tutorialManager && _tutorialManager->IsShowingTutorial();
}

std::optional<std::vector<LevelObjectRequirementData>> LevelManager::GetRequirementData() const {
  return _levelController ? _levelController->GetRequirementData() : std::nullopt;
}

int LevelManager::GetTotalRequirementNumber() const {
  return _levelController ? _levelController->GetLevelRequirementNumber() : 0;
}

int LevelManager::GetRemainTargetNumber() const {
  // Without a controller the answer is 0, the same as when every target is found, so 0 alone does
  // not prove a finished level.
  return _levelController ? _levelController->GetRemainTargetNumber() : 0;
}

int LevelManager::GetRemainObjectNumber(int objectId) const {
  return _levelController ? _levelController->GetRemainObjectNumber(objectId) : 0;
}

std::string LevelManager::GetProgressTargetText(int objectId) const {
  return _levelController ? _levelController->GetProgressObject(objectId) : "";
}

std::vector<Handle<LevelObject>> LevelManager::GetAllObjectsInBound() const {
  if (!_levelController) return {};
  return _levelController->GetAllObjectsInBound();
}

Handle<LevelObject> LevelManager::GetRandomObjectInBound() const {
  return _levelController ? _levelController->GetRandomObjectInBound() : nullptr;
}

Vec2 LevelManager::GetCenterOfAreaBounder(int areaId) const {
  // The fallback is also a possible real position. Ask HasArea first where a missing area must be
  // told from one centred on the origin.
  return _levelController ? _levelController->GetCenterOfAreaBounder(areaId) : Vec2(0);
}

bool LevelManager::HasArea(int areaId) const {
  return _levelController && _levelController->HasArea(areaId);
}

}  // namespace magpie
