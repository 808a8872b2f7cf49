/*
 * Turns a level's table row into a playable scene and keeps its progress and its scene in step.
 * Initialize must succeed first: it loads the row, then the layout that the row names, then the
 * progress, which is fitted to that layout. LoadScene then builds the screen, the background with
 * its bounds, and the targets, in that order. A find goes through the progress before the scene,
 * and the queries read from whichever of the two holds the answer. The level's token is checked
 * after the waits for layouts and templates, so that a level left behind is not built further.
 */
#include "gameplay/modes/base_level_controller.h"

#include "foundation/instances/single_behaviour.h"
#include "foundation/loading/game_loader.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/utils/k_log.h"
#include "foundation/utils/level_extension.h"
#include "gameplay/bounds/level_bound_controller.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/objects/level_object.h"
#include "player_state/data_manager.h"
#include "player_state/layouts/scriptable_level_data.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/root/ui_manager.h"
#include "ui/screens/toasts/toast_utils.h"

namespace magpie {
namespace {

// Twelve placements load as 5, 5 and 2.
constexpr size_t OBJECTS_PER_BATCH = 5;

}  // namespace

// The token is taken once, here, so the controller stays tied to the level that is current when it
// is made, even after the manager moves on to another.
BaseLevelController::BaseLevelController(int abLevelId, int level, int levelType,
                                         magpie::LevelManager& levelManager)
    : levelId(level),
      ABLevelId(abLevelId),
      LevelType(levelType),
      LevelManager(levelManager),
      levelToken(levelManager.LevelToken()) {}

Task<bool> BaseLevelController::Initialize() {
  isInitialized = false;
  try {
    if (!co_await LoadLayout()) co_return false;
    // The layout has to be loaded by now, because the default ObtainProgress reads it without a
    // check.
    levelProgressData = ObtainProgress();
    if (levelProgressData) {
      co_await FitProgressToLayout();
    } else {
      KLog::LogError("NOT FOUND LEVEL PROGRESS DATA TO PLAY");
    }
    // Set last, so that an exception while fitting the progress leaves the controller
    // uninitialised although levelProgressData is already filled.
    isInitialized = levelProgressData != nullptr;
  } catch (const std::exception& error) {
    KLog::LogError(error.what());
  }
  co_return isInitialized;
}

Task<bool> BaseLevelController::LoadLayout() {
  const auto levels = co_await GameLoader::Load<LevelData>();
  const LevelData::LevelEntry* row = levels ? levels->GetLevel(LevelType, levelId, ABLevelId) : nullptr;
  if (!row) {
    KLog::LogError("NOT FOUND LEVEL ENTRY DATA TO PLAY");
    co_return false;
  }
  // The row is copied because the pointer leads into the table, which this function holds only
  // until it returns.
  levelEntry = *row;
  MapId = row->mapId;
  ABMapId = row->abMapId;

  scriptableLevelData = co_await GameLoader::Load<ScriptableLevelData>(
      LevelExtension::GetLevelScriptableKey(LevelType, MapId, ABMapId));
  levelToken.ThrowIfCancelled();
  if (!scriptableLevelData) KLog::LogError("NOT FOUND SCRIPTABLE LEVEL DATA TO PLAY");
  co_return scriptableLevelData != nullptr;
}

// A save holds its own copy of the placements. After an update they could lie under new scenery, in a closed
// area, or be objects that the game no longer has, and the map could never be finished.
Task<> BaseLevelController::FitProgressToLayout() {
  // Stays null when the variants agree or the saved one cannot be loaded, and the layout from the
  // table row is used instead. The result is written into the existing progress object, so whoever
  // shares that object sees the fitted placements too.
  std::shared_ptr<const ScriptableLevelData> layout;
  // A map goes on in the variant in which it was begun, as long as that exists.
  if (levelProgressData->ABMapId != ABMapId) {
    layout = co_await GameLoader::Load<ScriptableLevelData>(
        LevelExtension::GetLevelScriptableKey(LevelType, MapId, levelProgressData->ABMapId));
    levelToken.ThrowIfCancelled();
  }
  *levelProgressData = (layout ? layout : scriptableLevelData)->Adopt(*levelProgressData, FindsAtOnce());
}

std::shared_ptr<PlayerProgressData> BaseLevelController::ObtainProgress() {
  return scriptableLevelData->ToPlayerProgressData();
}

void BaseLevelController::ShowComingSoon() const {
  ToastUtils::ShowComingSoon();
}

Task<bool> BaseLevelController::LoadScene() {
  if (!isInitialized) {
    ShowComingSoon();
    co_return false;
  }
  co_await LoadScreenGameplay();
  co_await LoadBackground();
  // The targets come last because each one is registered with the levelBoundController that
  // LoadBackground sets.
  co_await LoadTargetObjects(levelProgressData);
  co_return true;
}

Task<> BaseLevelController::LoadScreenGameplay() {
  if (levelProgressData) co_await SingleBehaviour::Of<UIManager>().LoadScreenGamePlay({levelProgressData});
}

Task<> BaseLevelController::LoadBackground() {
  const Handle<Node> background = co_await Instantiate(
      LevelExtension::GetBackgroundKey(scriptableLevelData->backgroundId), LevelManager.GetNode());
  background->SetLocalPosition(Vec2(0));
  background->SetActive(true);
  levelBoundController = background->RequireComponent<LevelBoundController>();
  levelBoundController->Initialize(scriptableLevelData->bounders);
}

Task<> BaseLevelController::LoadTargetObjects(std::shared_ptr<PlayerProgressData> data) {
  const Handle<Node> parent = Node::Create("target", &LevelManager.GetNode());
  std::vector<Task<>> batch;
  for (const LevelObjectData& placement : data->TargetObjects.Values()) {
    batch.push_back(LoadObject(placement, parent));
    // The exchange hands over the five tasks and leaves an empty batch to fill again. The wait
    // after the loop takes the remaining zero to four.
    if (batch.size() == OBJECTS_PER_BATCH) co_await WhenAll(std::exchange(batch, {}));
  }
  co_await WhenAll(std::move(batch));
}

Task<> BaseLevelController::LoadObject(LevelObjectData objectData, Handle<Node> parent) {
  const Handle<LevelObject> object = co_await PlaceObject(objectData, parent);
  AddObjectOnMap(objectData.IdOnMap, *object);
}

Task<Handle<LevelObject>> BaseLevelController::PlaceObject(LevelObjectData objectData, Handle<Node> parent) {
  // ObjectId picks the template, so 17 loads "17", while IdOnMap identifies the single placement
  // on the map.
  const Handle<Node> node = co_await Instantiate(std::to_string(objectData.ObjectId), parent);
  auto& object = node->RequireComponent<LevelObject>();
  object.Initialize(objectData, false);
  co_return object;
}

Task<Handle<Node>> BaseLevelController::Instantiate(std::string key, Handle<Node> parent) {
  levelToken.ThrowIfCancelled();
  const Handle<Node> node = co_await GameLoader::Instantiate(key, &*parent);
  // The level may have been left during the wait, so this is checked again before callers touch
  // the node. They use it without a null check, which is why a missing template throws.
  levelToken.ThrowIfCancelled();
  if (!node) throw std::runtime_error("The level needs the template " + key);
  co_return node;
}

void BaseLevelController::AddObjectOnMap(int idOnMap, LevelObject& object) {
  levelBoundController->AddObjectOnMap(idOnMap, object);
}

void BaseLevelController::OpenAllAreas() {
  for (const auto& [areaId, area] : scriptableLevelData->bounders)
    levelBoundController->UpdateBounder(areaId);
}

bool BaseLevelController::TakeFromProgress(const LevelObject& object) {
  return levelProgressData->OnCollectObject(object.IdOnMap(), object.OriginPosition());
}

void BaseLevelController::RemoveObject(const LevelObject& object) {
  // An object that is no longer in the scene's sets is not announced a second time.
  if (!levelBoundController->RemoveObject(object.IdOnMap())) return;
  KLog::Log("Remove objects id on map {0} at {1}", object.IdOnMap(), ToString(object.OriginPosition()));
  GameMessenger::Publish<MessageType::CollectTargetObject>({object.ObjectId(), object.OriginPosition()});
}

bool BaseLevelController::CollectUnsaved(const LevelObject& object) {
  // The progress decides whether a find counts, and it is already updated when RemoveObject
  // publishes the message, so listeners read the new numbers.
  if (!TakeFromProgress(object)) return false;
  RemoveObject(object);
  return true;
}

void BaseLevelController::SaveProgress() {
  auto& data = Singleton::Of<DataManager>();
  // Call this after TakeFromProgress, or the last find is not yet counted and the level is saved
  // as unfinished. It needs a progress, since 0 is also the answer without one.
  if (GetRemainTargetNumber() == 0) {
    data.Level.OnCompletedLevel(LevelType, levelId, ABLevelId);
  } else {
    data.SaveLevelData();
  }
}

void BaseLevelController::OpenDialog(const char* key, ViewArgs args) const {
  UIExtension::OpenModalWhenIdle({key}, std::move(args), levelToken).Forget();
}

void BaseLevelController::OpenWinDialog(const char* key, ViewArgs args) const {
  UIExtension::OpenModalWhenIdle({.key = key, .backdropAlpha = 0}, std::move(args), levelToken).Forget();
}

Handle<LevelObject> BaseLevelController::GetRandomObjectInBound() {
  return levelBoundController ? levelBoundController->GetRandomObjectInBound() : nullptr;
}

std::optional<std::vector<LevelObjectRequirementData>> BaseLevelController::GetRequirementData() const {
  if (!levelProgressData) return std::nullopt;
  return levelProgressData->ObjectRequirements.Values();
}

int BaseLevelController::GetRemainObjectNumber(int objectId) const {
  return levelProgressData ? levelProgressData->GetObjectNumber(objectId) : 0;
}

int BaseLevelController::GetRemainTargetNumber() const {
  return levelProgressData ? levelProgressData->RemainTargetNumber() : 0;
}

int BaseLevelController::GetLevelRequirementNumber() const {
  return levelProgressData ? levelProgressData->GetTotalTargetNumber() : 0;
}

std::string BaseLevelController::GetProgressObject(int objectId) const {
  const auto* requirement =
      levelProgressData ? levelProgressData->ObjectRequirements.TryGet(objectId) : nullptr;
  if (!requirement) return "";
  // A negative number becomes 0, which also keeps the bounds of the clamp in order. With 5
  // required, 2 remaining gives "3/5", and 7 remaining gives "0/5" instead of a negative count.
  const int required = std::max(requirement->Number, 0);
  return fmt::format("{0}/{1}", std::clamp(required - GetRemainObjectNumber(objectId), 0, required),
                     required);
}

Vec2 BaseLevelController::GetBounderCenter() const {
  return levelBoundController ? levelBoundController->BounderCenter() : Vec2(0);
}

Vec2 BaseLevelController::GetCenterOfAreaBounder(int areaId) const {
  // Before the background has loaded there are no bounds, and the origin is returned.
  return levelBoundController ? levelBoundController->GetAreaBoundCenter(areaId) : Vec2(0);
}

bool BaseLevelController::HasArea(int areaId) const {
  return levelBoundController && levelBoundController->HasArea(areaId);
}

std::vector<Handle<LevelObject>> BaseLevelController::GetAllObjectsInBound() const {
  if (!levelBoundController) return {};
  return levelBoundController->GetAllObjectsInBound();
}

}  // namespace magpie
