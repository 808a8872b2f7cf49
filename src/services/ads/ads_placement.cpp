/*
 * Turns a booster, a level type or a star number into a placement name, by fixed constant for
 * boosters and by prefix plus text for the rest.
 */
#include "services/ads/ads_placement.h"

#include <stdexcept>

#include "foundation/localization/localization_utils.h"

namespace magpie {

std::string AdsPlacement::GetPlacementByBoosterType(BoosterType boosterType) {
  switch (boosterType) {
    case BoosterType::FIND:
      return BOOSTER_FIND;
    case BoosterType::COMPASS:
      return BOOSTER_COMPASS;
    case BoosterType::MAGNET:
      return BOOSTER_MAGNET;
    // A new booster needs its own case above, or asking for its placement throws.
    default:
      throw std::out_of_range("boosterType");
  }
}

std::string AdsPlacement::GetPlacementChallenge(int levelType) {
  return "challenge_" + LocalizationUtils::GetTrackingModeName(levelType);
}

std::string AdsPlacement::GetPlacementEvent(int levelType) {
  return "event_" + LocalizationUtils::GetTrackingModeName(levelType);
}

std::string AdsPlacement::GetPlacementEventDaily(int starNumber) {
  return "event_daily_find_" + std::to_string(starNumber);
}

}  // namespace magpie
