// The names of the navigation containers, and the asset keys of the interface's templates.
#pragma once

namespace magpie {

// Holds the strings by which the interface finds its parts at run time, and keeps no state.
// UIExtension looks containers up by the first group, and UIManager and UIExtension pass the
// screen, modal and activity keys on in ViewOptions. The compiler checks the constant's identifier
// but not its text, so a value that matches no container or template shows up only when it is
// used.
struct ConstantUI {
  // The reference canvas.
  static constexpr int WIDTH = 1080;
  // Both sides are integers, so WIDTH / HEIGHT is 0; convert one to float first to get the aspect
  // of 0.5625.
  static constexpr int HEIGHT = 1920;

  // This name and the next two must match names in UIManager's layers attribute exactly, or the
  // UIExtension getter for that container throws.
  static constexpr const char* SCREENS = "Screens";
  static constexpr const char* MODALS = "Modals";
  static constexpr const char* ACTIVITIES = "Activities";
  // UIExtension has no getter for this name or the next, so its calls for dialogs and overlays do
  // not reach containers under them.
  static constexpr const char* OVERLAY_SCREENS = "OverlayScreens";
  static constexpr const char* ABOVE_MODALS = "AboveModals";

  // UIManager::OpenScreen loads the template under a screen key before it closes the old screen.
  // This one and the home menu open without an animation; the game play screen uses the default
  // options.
  static constexpr const char* SCREEN_SPLASH_ART = "screen_splash_art";
  static constexpr const char* SCREEN_HOME_MENU = "screen_home_menu";
  static constexpr const char* SCREEN_GAME_PLAY = "screen_game_play";

  static constexpr const char* MODAL_BACK_HOME_WARNING = "modal_back_home_warning";
  static constexpr const char* MODAL_BONUS_TIME = "modal_bonus_time";
  static constexpr const char* MODAL_CHALLENGE_LEVEL = "modal_challenge_level";
  static constexpr const char* MODAL_CHEAT = "modal_cheat";
  static constexpr const char* MODAL_COLLECTION = "modal_collection";
  // CheckInternetReachable opens this through OpenModalWhenIdle, so the warning waits for a
  // running transition where OpenModal would drop it.
  static constexpr const char* MODAL_CONNECTION_WARNING = "modal_connection_warning";
  static constexpr const char* MODAL_DAILY_WIN = "modal_daily_win";
  static constexpr const char* MODAL_EVENT_PACK = "modal_event_pack";
  static constexpr const char* MODAL_LANGUAGE = "modal_language";
  static constexpr const char* MODAL_LEVEL_BEGIN = "modal_level_begin";
  static constexpr const char* MODAL_MINI_SHOP = "modal_mini_shop";
  static constexpr const char* MODAL_OPEN_MAP = "modal_open_map";
  static constexpr const char* MODAL_PAUSE = "modal_pause";
  // Open this through UIExtension::OpenRating, which first asks whether the player may still rate;
  // a direct OpenModal skips that question.
  static constexpr const char* MODAL_RATING = "modal_rating";
  static constexpr const char* MODAL_REMOVE_ADS = "modal_remove_ads";
  static constexpr const char* MODAL_REWARD = "modal_reward";
  static constexpr const char* MODAL_SETTING = "modal_setting";
  static constexpr const char* MODAL_SHOP = "modal_shop";
  static constexpr const char* MODAL_STORY_MODE = "modal_story_mode";
  static constexpr const char* MODAL_TIME_UP = "modal_time_up";
  static constexpr const char* MODAL_USE_BOOSTER = "modal_use_booster";
  static constexpr const char* MODAL_ZEREVE_AREA = "modal_zereve_area";
  static constexpr const char* MODAL_WIN = "modal_win";

  static constexpr const char* ACTIVITY_BOOSTER = "activity_booster";
  static constexpr const char* ACTIVITY_CLOUD_LOADING = "activity_cloud_loading";
  static constexpr const char* ACTIVITY_SHOW_ADS = "activity_show_ads";
  static constexpr const char* ACTIVITY_TUTORIAL = "activity_tutorial";

  // Items that are rented from the pools.
  static constexpr const char* FLYING_ITEM = "flying_item";
  static constexpr const char* NOTIFICATION = "notification";
  static constexpr const char* HOME_LEVEL_ITEM_VIEW = "home_level_item_view";
  static constexpr const char* LEVEL_CHALLENGE_GROUP_ITEM = "level_challenge_group_item";
  static constexpr const char* SHOP_PACK_ITEM = "shop_pack_item";
  static constexpr const char* RAW_PACK_ITEM = "raw_pack_item";
  static constexpr const char* BUTTON_LANGUAGE_ITEM = "button_language_item";

  // Cells that the list scroller recycles.
  static constexpr const char* LEVEL_REQUIREMENT_ITEM_VIEW = "level_requirement_item_view";
  static constexpr const char* CHALLENGE_LEVEL_ITEM_VIEW = "challenge_level_item_view";
  static constexpr const char* COLLECTION_CARDS_ITEM_VIEW = "collection_cards_item_view";

  // Reserved; there is no template under these.
  static constexpr const char* ELEMENT_BUTTON_PREFAB = "element_button_prefab";
  static constexpr const char* HOME_EVENT_GROUP_ITEM = "home_event_group_item";
  static constexpr const char* LEVEL_BW_ITEM_VIEW = "level_bw_item_view";
  static constexpr const char* LUCKY_ADS = "lucky_ads";
  static constexpr const char* RATING_ITEM_VIEW = "rating_item_view";
};

}  // namespace magpie
