/*
 * Runs an event card's countdown and starts its level. Initialize fixes the end time once, shows
 * what is left and registers for ticks if that is more than zero. Each tick redraws the time, and
 * the one that finds zero unregisters the card. The stored event type decides which of the
 * player's records gives the level to play.
 */
#include "ui/screens/home/events/home_event_group_item.h"

#include <stdexcept>

#include "engine/core/local_time.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "foundation/lifecycle/game_manager.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/tick/time_update_service.h"
#include "gameplay/level/level_manager.h"
#include "player_state/data_manager.h"
#include "player_state/time_manager.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

// Where the clocks change, a day is not 24 hours long; a day and a half after its start is always the morrow.
DateTime NextMidnight() {
  // From midnight, 36 hours lead to noon of the next day, or to 11:00 or 13:00 when the clocks
  // shift by an hour, and the start of that day is the midnight wanted.
  return LocalTime::StartOfDay(Singleton::Of<TimeManager>().Midnight() + 36h);
}

}  // namespace

void HomeEventGroupItem::Initialize(int eventLevelType) {
  _eventLevelType = eventLevelType;
  _txtName->Bind([eventLevelType] { return LocalizationUtils::GetModeName(eventLevelType); });
  _txtDes->Bind([eventLevelType] { return LocalizationUtils::GetModeDescription(eventLevelType); });
  _endTime = eventLevelType == LevelType::EVENT_ZEREVE
                 ? Singleton::Of<DataManager>().Level.EventZereveData.EndTime
                 : NextMidnight();
  // ShowTime both draws and measures, so a card whose event is over still gets its text once but
  // is not registered.
  if (ShowTime() > 0) SingleBehaviour::Of<GameManager>().TimeUpdateService().Register(*this);
  UIExtension::AddListener(_btnPlay, [this] { OnClickPlay(); });
  UIExtension::AddListener(_btnInfo, [this] { OnClickInfo(); });
}

// Read at the moment of the tap, so progress made since Initialize counts. Initialize takes an
// unknown type without complaint; it is here that one throws.
int HomeEventGroupItem::GetLevelId() const {
  const PlayerLevelData& levels = Singleton::Of<DataManager>().Level;
  switch (_eventLevelType) {
    case LevelType::EVENT_BLACK_WHITE:
      return levels.EventBlackWhiteData.Level;
    case LevelType::EVENT_DAILY:
      return levels.EventDailyData.GetCurrentDailyLevelId();
    case LevelType::EVENT_ZEREVE:
      return levels.EventZereveData.Level;
    default:
      throw std::invalid_argument("Unknown type of a level");
  }
}

Task<> HomeEventGroupItem::UpdateAtFixedInterval() {
  // Only an exact 0 ends the ticks, so the countdown must not step past it into negative numbers.
  if (ShowTime() == 0) SingleBehaviour::Of<GameManager>().TimeUpdateService().Unregister(*this);
  return {};
}

void HomeEventGroupItem::OnCreated() {
  _txtTime = Find<Text>("txtTime");
  _txtName = Find<Text>("txtName");
  _txtDes = Find<Text>("txtDes");
  _btnPlay = Find<Button>("btnPlay");
  _btnInfo = Find<Button>("btnInfo");
}

std::int64_t HomeEventGroupItem::ShowTime() {
  const TimeManager& clock = Singleton::Of<TimeManager>();
  const std::int64_t remaining = clock.GetCountDownToEnd(_endTime);
  _txtTime->SetText(clock.GetTimeForDisplay(remaining));
  return remaining;
}

void HomeEventGroupItem::OnClickPlay() const {
  SingleBehaviour::Of<LevelManager>().PlayGame(GetLevelId(), _eventLevelType).Forget();
}

}  // namespace magpie
