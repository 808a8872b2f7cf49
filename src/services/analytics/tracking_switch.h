// The off switch of a reporting service, with which testers keep their own play out of the numbers. It is
// never saved.
#pragma once

#include <string_view>

namespace magpie {

class TrackingSwitch {
public:
  bool IsDisabled() const { return _isDisableTracking; }
  // Flips the switch and shows a toast that names the service.
  void Flip(std::string_view service);

private:
  bool _isDisableTracking = false;
};

}  // namespace magpie
