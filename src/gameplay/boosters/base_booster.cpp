/*
 * Holds the state that the boosters share through AppLocal, and ties each booster to the message
 * that ends it. Resetting that state affects them all, not just the booster being made.
 */
#include "gameplay/boosters/base_booster.h"

#include "engine/core/app_local.h"
#include "foundation/messaging/game_messenger.h"
#include "gameplay/objects/level_object.h"

namespace magpie {

BaseBooster::BaseBooster() {
  Shared() = {};
}

void BaseBooster::Initialize(BoosterType type) {
  boosterType = type;
  onDeactiveBooster = GameMessenger::Scope<MessageType::DeactiveBooster>().Subscribe(
      [this](BoosterType ended) { OnDeactiveBooster(ended); });
}

void BaseBooster::Dispose() {
  if (!IsBlocked()) onDeactiveBooster.Dispose();
}

void BaseBooster::OnDeactiveBooster(BoosterType type) {
  // The message reaches boosters of other kinds too, and without this test they would end a
  // booster that is not theirs.
  if (type == boosterType) DeactiveBooster();
}

bool BaseBooster::IsBlocked() {
  return Shared().isBlocked;
}

Handle<LevelObject> BaseBooster::FindingObject() {
  return Shared().findingObject;
}

BaseBooster::SharedState& BaseBooster::Shared() {
  return AppLocal<SharedState>();
}

}  // namespace magpie
