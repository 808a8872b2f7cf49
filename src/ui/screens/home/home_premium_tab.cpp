/*
 * Logs that the tab was initialized and finishes at once.
 */
#include "ui/screens/home/home_premium_tab.h"

#include "foundation/utils/k_log.h"

namespace magpie {

Task<> HomePremiumTab::Initialize() {
  KLog::Log("Initialize Premium Tab");
  return {};
}

}  // namespace magpie
