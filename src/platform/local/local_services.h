// The outside services of a build that talks to nobody: each has a provider that works on the device alone.
// Make this before the Engine, so that it outlives it.
#pragma once

#include <filesystem>

#include "platform/local/local_adverts.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_attribution.h"
#include "platform/local/local_consent.h"
#include "platform/local/local_remote_config.h"
#include "platform/local/local_store_review.h"

namespace magpie {

class LocalServices {
public:
  explicit LocalServices(const std::filesystem::path& dataFolder)
      : _analytics(dataFolder), _attribution(dataFolder), _remoteConfig(dataFolder) {}

  // Provides the six ports, and the components of the adverts' templates, to the running engine.
  void Provide();

  LocalAdverts& GetAdverts() { return _adverts; }

private:
  LocalAdverts _adverts;
  LocalConsent _consent;
  LocalAnalytics _analytics;
  LocalAttribution _attribution;
  LocalRemoteConfig _remoteConfig;
  LocalStoreReview _storeReview;
};

}  // namespace magpie
