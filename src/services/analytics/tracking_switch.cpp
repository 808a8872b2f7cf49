/*
 * Flips first and words the toast from the new state: the first flip for "appsflyer" shows
 * "Disabled tracking appsflyer!".
 */
#include "services/analytics/tracking_switch.h"

#include <fmt/core.h>

#include "ui/screens/toasts/toast_utils.h"

namespace magpie {

void TrackingSwitch::Flip(std::string_view service) {
  constexpr float TOAST_SECONDS = 1;
  _isDisableTracking = !_isDisableTracking;
  ToastUtils::Show(fmt::format("{} tracking {}!", _isDisableTracking ? "Disabled" : "Enabled", service),
                   TOAST_SECONDS);
}

}  // namespace magpie
