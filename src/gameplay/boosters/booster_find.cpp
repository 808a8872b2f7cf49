/*
 * Starts the find booster: picks a target, blocks the other boosters, glides there and arms the
 * tap that ends it.
 */
#include "gameplay/boosters/booster_find.h"

#include "foundation/instances/single_behaviour.h"
#include "foundation/utils/k_log.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/objects/level_object.h"

namespace magpie {

Task<bool> BoosterFind::ActiveBooster() {
  if (!CanStartAs(BoosterType::FIND)) co_return false;
  const Handle<LevelObject> target = SingleBehaviour::Of<LevelManager>().GetRandomObjectInBound();
  if (!target) co_return false;

  KLog::Log("Active Find Booster");
  // Set before the wait, so that no second booster can start during the glide.
  Shared() = {.isBlocked = true, .findingObject = target};
  co_await target->Focus(GLIDE_SECONDS, true);
  // The target may outlive this booster, so the callback tests its handle first.
  target->SetToFindingObject([booster = Handle<BoosterFind>(this)] {
    if (booster) booster->DeactiveBooster();
  });
  co_return true;
}

}  // namespace magpie
