// What the managers of the three formats share: loading, trying again after a failure, and their reports.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "engine/ports/adverts.h"
#include "services/ads/agents/ads_agent.h"

namespace magpie {

class AdsFormatManager {
public:
  AdsFormatManager(const AdsFormatManager&) = delete;
  AdsFormatManager& operator=(const AdsFormatManager&) = delete;
  virtual ~AdsFormatManager() = default;

  // Does nothing while an advert is ready. Loading goes on while a format is switched off.
  void LoadAds();

protected:
  // Both texts must be literals: the AdFormat, and what LoadAds logs.
  AdsFormatManager(std::string_view format, std::string_view loadLine)
      : _format(format), _loadLine(loadLine) {}

  // Loads again after five seconds, however often it has failed.
  Task<> RetryLoad(AdError error);
  void ReportClicked(const AdInfo& info) const;
  void ReportDisplayed(const AdInfo& info, bool wasSkipped) const;

  std::unique_ptr<IAdsAgent> agent;

private:
  std::string_view _format;
  std::string_view _loadLine;
};

}  // namespace magpie
