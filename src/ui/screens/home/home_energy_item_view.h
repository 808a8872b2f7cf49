// The player's energy as a number and a bar, with a countdown to the next point while it is not full. Showing
// this view, and the end of its countdown, are what makes the wallet add the points that are due.
#pragma once

#include <cstdint>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "foundation/messaging/subscription.h"
#include "foundation/tick/update_time.h"

namespace magpie {

class Image;
class Text;

class HomeEnergyItemView final : public Component, public IUpdateTime {
public:
  // Shows the energy anew, whichever money has changed.
  void OnMoneyUpdate(int moneyType);
  // Starts or stops the countdown.
  void RegisterTime(bool status);
  Task<> UpdateAtFixedInterval() override;
  void Dispose();

private:
  void OnCreated() override;
  void OnEnable() override;
  void OnDisable() override { Dispose(); }

  Image* _filler = nullptr;
  Text* _textMoney = nullptr;
  Text* _textTime = nullptr;
  bool _isUpdating = false;
  std::int64_t _remainTime = 0;  // Seconds.
  DateTime _regenTime;
  ISubscription _onMoneyUpdate;
};

}  // namespace magpie
