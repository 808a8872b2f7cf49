// What a publisher chooses for one build of the game. The values come from the CMake cache settings in
// cmake/deployment.cmake; the game reads them with Port<Deployment>(). Never log a key.
#pragma once

#include <string>

namespace magpie {

struct Deployment {
  std::string ApplicationId;

  std::string AdvertSdkKey;
  std::string BannerUnitId;
  std::string InterstitialUnitId;
  std::string RewardedUnitId;
  std::string AttributionKey;

  // Web addresses, for Device::OpenLink.
  std::string SocialPage;
  std::string FeedbackForm;
  // The ApplicationId completes it.
  std::string StorePage;
};

}  // namespace magpie
