// The overlay in which the compass and the magnet work. The compass points at one target after another until
// its countdown ends; the magnet pulls a few targets out of the scene. However the overlay goes, it announces
// the end of its booster, once.
//
// Arguments: the BoosterType, and the targets as a std::vector<Handle<LevelObject>>.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/ui/navigation/activity.h"
#include "foundation/messaging/message_payload.h"
#include "foundation/messaging/subscription.h"
#include "foundation/tick/update_time.h"

namespace magpie {

class LevelObject;
class Text;

class ActivityBooster final : public Activity, public IUpdateTime {
public:
  // Seconds.
  static constexpr int INTERVAL_COMPASS = 15;

  Task<> UpdateAtFixedInterval() override;

private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;
  void DidEnter() override;
  void LateUpdate() override;
  void OnDisable() override { EndBooster(); }

  void Setup();
  // Takes a random candidate that is still to be found off the list; null when there is none.
  Handle<LevelObject> DrawCandidate();

  void ActiveCompass();
  void RegisterTime();
  void ShowTime(std::int64_t seconds);
  void RotateToTarget();
  // The needle swings after a drag instead of being fixed to it.
  void OnDragUpdate() { RotateToTarget(); }
  // The rotation at which the arrow points from the middle of the screen at the target.
  float TargetBearing() const;
  void OnSelectFromCompass(const CollectTargetMessage& collected);

  Task<> ActiveMagnet();

  void Hide();
  void EndBooster();

  Node* _magnet = nullptr;
  Node* _compass = nullptr;
  Text* _textTime = nullptr;
  Node* _rectMagnet = nullptr;
  Node* _rectCompassArrow = nullptr;
  DateTime _startTime;
  std::int64_t _remainingTime = 0;
  BoosterType _boosterType = BoosterType::NONE;
  Handle<LevelObject> _currentTargetObject;
  std::vector<Handle<LevelObject>> _objectsInBound;
  // The degrees by which a turning arrow is still off its target.
  float _arrowLag = 0;
  bool _hasEnded = false;
  ISubscription _onCollectObject;
  Connection _onDragUpdate;
};

}  // namespace magpie
