// The names of the analytics events.
#pragma once

namespace magpie {

// Supplies the event names that FirebaseTracker passes to LogEvent, in groups for play, resources
// and adverts.
struct FirebaseEventName {
  static constexpr const char* TUTORIAL = "tutorial";
  static constexpr const char* BUTTON_CLICK = "button_click";
  // Used for a played level and for a single item found in the main story; only the item carries
  // item_id.
  static constexpr const char* MAIN_STORY_PLAY = "main_story_play";
  static constexpr const char* EVENT_PLAY = "event_play";
  static constexpr const char* EVENT_ITEM = "event_item";
  static constexpr const char* CHALLENGE_PLAY = "challenge_play";
  static constexpr const char* CHALLENGE_ITEM = "challenge_item";

  static constexpr const char* EARN_RESOURCE = "earn_resource";
  static constexpr const char* BUY_RESOURCE = "buy_resource";
  static constexpr const char* SPEND_RESOURCE = "spend_resource";

  static constexpr const char* AD_ELIGIBLE = "ad_eligible";
  // Sent when a load is asked for, not when an advert is shown.
  static constexpr const char* AD_CALLED = "ad_called";
  static constexpr const char* AD_LOAD_FAILED = "ad_load_failed";
  static constexpr const char* AD_DISPLAY = "ad_display";
  static constexpr const char* AD_CLICKED = "ad_clicked";
  static constexpr const char* AD_CLOSED = "ad_closed";
  // Comes from the revenue callback, separately from ad_display.
  static constexpr const char* AD_IMPRESSION = "ad_impression";
};

}  // namespace magpie
