// The names of the parameters of analytics events.
#pragma once

namespace magpie {

// Supplies the keys under which FirebaseTracker sends event values. A key can serve several
// events, so changing its text changes every event that uses it.
struct FirebaseParamName {
  static constexpr const char* STEP_ID = "step_id";
  static constexpr const char* STEP_NAME = "step_name";
  static constexpr const char* BUTTON_CATEGORY = "category";
  // Same text as NAME below; the event tells a button from a mode.
  static constexpr const char* BUTTON_NAME = "name";
  static constexpr const char* BUTTON_ID = "id";

  // An integer with a played event level, but text with a collected event item.
  static constexpr const char* PLAY_ID = "play_id";
  static constexpr const char* NAME = "name";
  static constexpr const char* STATUS = "status";
  static constexpr const char* LEVEL = "level";
  static constexpr const char* MAP = "map";
  static constexpr const char* AREA = "area";
  static constexpr const char* PLAY_TIME = "play_time";
  static constexpr const char* MAGNIFIER = "magnifier";
  static constexpr const char* MAGNET = "magnet";
  static constexpr const char* COMPASS = "compass";
  static constexpr const char* ITEM_NUMBER = "item_number";
  // A two-dimensional position, sent as one text.
  static constexpr const char* POSITION_ID = "position_id";

  static constexpr const char* ITEM_CATEGORY = "item_category";
  // Sent as text, for a resource as well as for an item found on the map.
  static constexpr const char* ITEM_ID = "item_id";
  static constexpr const char* SOURCE = "source";
  static constexpr const char* SOURCE_ID = "source_id";
  static constexpr const char* REMAIN_VALUE = "remain_value";
  static constexpr const char* VALUE = "value";
  // One of these three totals goes with each resource event, matching its kind.
  static constexpr const char* TOTAL_EARN_VALUE = "total_earn_value";
  static constexpr const char* TOTAL_BOUGHT_VALUE = "total_bought_value";
  static constexpr const char* TOTAL_SPEND_VALUE = "total_spent_value";

  static constexpr const char* AD_FORMAT = "ad_format";
  static constexpr const char* PLACEMENT = "placement";
  static constexpr const char* AD_PLATFORM = "ad_platform";
  static constexpr const char* AD_SOURCE = "ad_source";
  static constexpr const char* AD_ERROR = "error";
  // 1 when a rewarded advert was closed before its reward, otherwise 0.
  static constexpr const char* AD_SKIP = "skip";
  static constexpr const char* AD_UNIT_NAME = "ad_unit_name";
  static constexpr const char* CURRENCY = "currency";
};

}  // namespace magpie
