// The names of the attribution events; AF_COMPLETE_MAP is a format that takes the level.
#pragma once

namespace magpie {

struct AppsFlyerEventName {
  static constexpr const char* AF_FIRST_OPEN = "af_first_open";
  static constexpr const char* AF_COMPLETE_TUT = "af_complete_tut";
  static constexpr const char* AF_COMPLETE_MAP = "af_complete_map_{0}";
  static constexpr const char* AF_AD_COMPLETE = "af_ad_complete";
};

}  // namespace magpie
