/*
 * Sets the privacy flags on the advert port: consent given, do-not-sell off, and an empty list of
 * data processing options.
 */
#include "services/ads/ads_policy_manager.h"

#include <utility>

#include "engine/ports/adverts.h"
#include "engine/ports/port.h"

namespace magpie {

void AdsPolicyManager::Setup() {
  Port<Adverts>().SetHasUserConsent(true);
  Port<Adverts>().SetDoNotSell(false);
  SetDataProcessingOptions({});
}

void AdsPolicyManager::SetDataProcessingOptions(std::vector<std::string> options) {
  Port<Adverts>().SetDataProcessingOptions(std::move(options));
}

}  // namespace magpie
