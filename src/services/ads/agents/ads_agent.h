// One advert format over the advert service. An agent passes the service's callbacks to its format's manager.
#pragma once

#include <string>

namespace magpie {

class IAdsAgent {
public:
  virtual ~IAdsAgent() = default;

  virtual bool IsReadyAds() const = 0;
  virtual void LoadAds() = 0;
  virtual void ShowAds(const std::string& placement) = 0;
  // Means something for the banner only.
  virtual void HideAds() = 0;
};

}  // namespace magpie
