// The payload of MessageType::AdsView: an interstitial was displayed, or a rewarded advert paid its reward.
#pragma once

#include <string>

#include "engine/ports/adverts.h"

namespace magpie {

struct AdsViewMessage {
  std::string Placement;
  // An AdFormat.
  std::string Format;
  // Always 0 for an interstitial.
  double Revenue = 0;
  magpie::AdInfo AdInfo;
};

}  // namespace magpie
