/*
 * Shows the energy and runs the countdown to the next point. Enabling the view has the wallet add
 * what is due, then subscribes to money messages and draws once directly. Each redraw starts or
 * stops the ticks, depending on whether energy is below the maximum.
 */
#include "ui/screens/home/home_energy_item_view.h"

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "foundation/lifecycle/game_manager.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/tick/time_update_service.h"
#include "foundation/utils/k_log.h"
#include "player_state/data_manager.h"
#include "player_state/time_manager.h"

namespace magpie {
namespace {

constexpr int MAX_ENERGY = PlayerResourceData::MAX_ENERGY;
// A countdown reaches 0 a second before its interval is over, and must not before the point is due.
constexpr int COUNTDOWN_INTERVAL = PlayerResourceData::REGEN_ENERGY_INTERVAL + 1;

PlayerResourceData& Wallet() {
  return Singleton::Of<DataManager>().Resource;
}

}  // namespace

void HomeEnergyItemView::OnMoneyUpdate(int /*moneyType*/) {
  const int energy = Wallet().GetMoneyNumber(MoneyType::ENERGY);
  _textMoney->SetText(fmt::format("{0}/{1}", energy, MAX_ENERGY));
  // The cast avoids whole-number division, which would give 0 for anything below the maximum.
  _filler->SetFillAmount(static_cast<float>(energy) / MAX_ENERGY);
  // Renewed on each message, so a countdown already running follows the new time although
  // RegisterTime returns early.
  _regenTime = Wallet().RegenEnergyTime;
  RegisterTime(energy < MAX_ENERGY);
}

// A repeated start is ignored, which keeps the view registered once. A stop always goes through,
// even if nothing was running.
void HomeEnergyItemView::RegisterTime(bool status) {
  if (status && _isUpdating) {
    KLog::Log("Return");
    return;
  }
  _isUpdating = status;
  TimeUpdateService& tick = SingleBehaviour::Of<GameManager>().TimeUpdateService();
  if (status) {
    tick.Register(*this);
    _textTime->SetText("00:00");
  } else {
    tick.Unregister(*this);
  }
  _textTime->SetActive(status);
  KLog::Log(status ? "Register" : "Unregister");
}

Task<> HomeEnergyItemView::UpdateAtFixedInterval() {
  const TimeManager& clock = Singleton::Of<TimeManager>();
  _remainTime = clock.GetCountDownTime(_regenTime, COUNTDOWN_INTERVAL);
  _textTime->SetText(clock.GetTimeForDisplay(_remainTime));
  if (_remainTime <= 0) {
    // Stopped before the wallet is updated, so a money message sent by that update can start the
    // next countdown. In the other order the start would be ignored and then cancelled.
    RegisterTime(false);
    Wallet().UpdateEnergy();
  }
  return {};
}

void HomeEnergyItemView::Dispose() {
  // Unsubscribed first, so no message can restart the ticks after the stop.
  _onMoneyUpdate.Dispose();
  RegisterTime(false);
}

void HomeEnergyItemView::OnCreated() {
  _filler = Find<Image>("filler");
  _textMoney = Find<Text>("textMoney");
  _textTime = Find<Text>("textTime");
}

void HomeEnergyItemView::OnEnable() {
  Wallet().UpdateEnergy();
  _onMoneyUpdate = GameMessenger::Scope<MessageType::UpdateMoney>().Subscribe(
      [this](int moneyType) { OnMoneyUpdate(moneyType); });
  OnMoneyUpdate(MoneyType::ENERGY);
}

}  // namespace magpie
