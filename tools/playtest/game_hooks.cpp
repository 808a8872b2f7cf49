/*
 * Reaches into the running game through its containers, its scene and its shared data. HasStarted
 * is the gate: before it holds, OpenDialog throws, while DescribeGame leaves the snapshot as it
 * was. PlayLevel asks instead for an active level manager. Both starters check what they can at
 * once and then let the task go, so the caller has to run frames to see the result.
 */
#include "playtest/game_hooks.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/navigation/activity_container.h"
#include "engine/ui/navigation/modal_container.h"
#include "engine/ui/navigation/screen_container.h"
#include "foundation/instances/singleton.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/objects/level_object.h"
#include "platform/system/environment.h"
#include "player_state/data_manager.h"
#include "playtest/driver.h"
#include "playtest/snapshot.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie::playtest {
namespace {

void RequireStarted() {
  if (!HasStarted()) throw std::runtime_error("The game has not started yet: run some frames first");
}

std::vector<std::string> KeysIn(const ViewContainer& container) {
  std::vector<std::string> keys;
  for (const View* view : container.Views()) keys.push_back(view->Key());
  return keys;
}

void DescribeViews(Snapshot& snapshot) {
  // The last view in a container counts as the top one; without a screen the field keeps its
  // default.
  if (const auto screens = KeysIn(UIExtension::Screens()); !screens.empty()) snapshot.screen = screens.back();
  snapshot.dialogs = KeysIn(UIExtension::Modals());
  snapshot.overlays = KeysIn(UIExtension::Activities());
}

// Call it only once HasStarted holds, since it asks for the shared DataManager.
Snapshot::Wallet DescribeWallet() {
  const auto& data = Singleton::Of<DataManager>();
  return {.coin = data.GetMoney(MoneyType::COIN),
          .energy = data.GetMoney(MoneyType::ENERGY),
          .find = data.GetItem(ItemType::FIND),
          .compass = data.GetItem(ItemType::COMPASS),
          .magnet = data.GetItem(ItemType::MAGNET)};
}

void DescribeLevel(const LevelManager& manager, Snapshot& snapshot) {
  // Indexed by the number of the state, so the names must keep the order of the enum; at() throws
  // for a number beyond the last name.
  constexpr std::array STATE_NAMES{"LOADING", "PLAY", "PAUSE", "TIMEUP", "WIN"};
  snapshot.level = {.state = STATE_NAMES.at(static_cast<size_t>(manager.State())),
                    .type = manager.LvlType,
                    .id = manager.LvlId,
                    .remaining = manager.GetRemainTargetNumber(),
                    .total = manager.GetTotalRequirementNumber()};

  for (const LevelObject* object : manager.GetNode().GetComponentsInChildren<LevelObject>()) {
    // Collected targets drop out, so the list shrinks as the level is played.
    if (!object->IsTargetObject() || object->IsCollected()) continue;
    // In whole pixels, as reported, so that `clear` tells of the very pixel that a tap there presses.
    const Vec2 exact = FlipY(Camera::Main()->WorldToScreenPoint(object->TapPosition()));
    // Back in the engine's upward coordinates, which the tests below use. An exact spot of 100.4,
    // 249.6 is tested and reported as 100, 250.
    const Vec2 point = FlipY({std::round(exact.x), std::round(exact.y)});
    snapshot.targets.push_back({.idOnMap = object->IdOnMap(),
                                .point = FlipY(point),
                                .selectable = object->IsSelectable(),
                                .clear = Display::Current().Viewport().Grown(-1).Contains(point) &&
                                         !EventSystem::IsOverInterface(point)});
  }
}

}  // namespace

// The interface root builds its containers after the player's state has loaded.
bool HasStarted() {
  return ViewContainer::FindByName<ActivityContainer>(ConstantUI::ACTIVITIES) != nullptr;
}

void PlayLevel(int levelType, int levelId) {
  auto* manager = Scene::Current().FindActive<LevelManager>();
  if (!manager) throw std::runtime_error("The splash screen has not ended yet: run some frames first");
  // PlayGame takes the id first and the type second, the reverse of this function.
  manager->PlayGame(levelId, levelType).Forget();
}

void OpenDialog(const std::string& key, const std::vector<int>& arguments) {
  RequireStarted();
  // The key doubles as a file name: "modal_x" needs modal_x.template among the assets. Checking
  // here lets a wrong key fail in the caller's hands instead of in a task that nobody awaits.
  if (!key.starts_with("modal_") || !std::filesystem::exists(FindAssetFolder() / (key + ".template"))) {
    throw std::invalid_argument("There is no dialog " + key);
  }
  ViewArgs args;
  for (const int argument : arguments) args.Add(argument);
  UIExtension::OpenModalWhenIdle({key}, std::move(args)).Forget();
}

void DescribeGame(Snapshot& snapshot) {
  if (!HasStarted()) return;
  DescribeViews(snapshot);
  snapshot.wallet = DescribeWallet();
  const auto* manager = Scene::Current().FindActive<LevelManager>();
  // Without a controller, the snapshot's level and targets stay unset.
  if (manager && manager->Controller()) DescribeLevel(*manager, snapshot);
}

}  // namespace magpie::playtest
