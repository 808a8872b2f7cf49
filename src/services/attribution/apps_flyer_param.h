// The names of the values of attribution events.
#pragma once

namespace magpie {

struct AppsFlyerParam {
  static constexpr const char* PLAYER_ID = "player_id";
  static constexpr const char* AD_TYPE = "ad_type";
  static constexpr const char* ADS_NETWORD = "ads_network";
  static constexpr const char* AD_LOCATION = "ad_location";
  static constexpr const char* REVENUE = "revenue";
  static constexpr const char* CURRENCY = "currency";
};

}  // namespace magpie
