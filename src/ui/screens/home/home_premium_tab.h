// The home screen's premium page. It has nothing to offer yet, and its template says so.
#pragma once

#include "ui/screens/home/home_tab.h"

namespace magpie {

class HomePremiumTab final : public HomeTab {
public:
  Task<> Initialize() override;
  Task<> Disable() override { return {}; }
};

}  // namespace magpie
