/*
 * Turns the seconds a run has lasted into lit stars, with PlayerEventDailyData deciding how many
 * are earned.
 */
#include "ui/screens/game_play/views/gameplay_star_view.h"

#include <algorithm>
#include <limits>

#include "engine/ui/widgets/toggle.h"
#include "player_state/events/player_event_daily_data.h"

namespace magpie {

void GameplayStarView::UpdateUI(std::int64_t seconds) {
  // Capped before the cast, since a larger 64-bit value would not fit an int.
  const int earned = PlayerEventDailyData::GetStarNumber(
      static_cast<int>(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max())));
  for (int number = 1; Toggle * star : _stars) star->SetOn(number++ <= earned);
}

void GameplayStarView::OnCreated() {
  _stars = {Find<Toggle>("star_1"), Find<Toggle>("star_2"), Find<Toggle>("star_3")};
}

}  // namespace magpie
