/*
 * Starts a booster by passing its targets to the overlay activity; without targets it logs the
 * kind's error and blocks nothing.
 */
#include "gameplay/boosters/overlay_booster.h"

#include "foundation/instances/single_behaviour.h"
#include "foundation/utils/k_log.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/objects/level_object.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

Task<bool> OverlayBooster::ActiveBooster() {
  if (!CanStartAs(_kind.type)) co_return false;
  const std::vector<Handle<LevelObject>> targets = SingleBehaviour::Of<LevelManager>().GetAllObjectsInBound();
  if (targets.empty()) {
    KLog::LogError("{0}", _kind.noTargetError);
    co_return false;
  }

  KLog::Log("Active {0} Booster - objects in bound {1}", _kind.name, targets.size());
  // Blocks before the overlay appears. The block outlasts this task and stays until
  // DeactiveBooster runs.
  Shared().isBlocked = true;
  UIExtension::ShowActivity({ConstantUI::ACTIVITY_BOOSTER}, {boosterType, targets});
  co_return true;
}

}  // namespace magpie
