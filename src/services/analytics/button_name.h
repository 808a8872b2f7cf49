// What analytics calls the buttons, and the places where they stand.
#pragma once

namespace magpie {

// Gives the texts that a button click can carry as its category and its name, the first two
// arguments of FirebaseTracker::LogButton.
struct ButtonName {
  static constexpr const char* CATEGORY_MAIN = "main";
  static constexpr const char* CATEGORY_PREMIUM = "premium";
  static constexpr const char* CATEGORY_GAME_PLAY = "game_play";
  static constexpr const char* CATEGORY_EVENT = "event";
  static constexpr const char* CATEGORY_CHALLENGE = "challenge";

  // Some names repeat a category's text: "premium", "event" and "challenge" stand in both groups.
  // A report must therefore look at category and name together to tell such a button from its
  // place.
  static constexpr const char* SHOP = "shop";
  static constexpr const char* PREMIUM = "premium";
  static constexpr const char* HOME = "home";
  static constexpr const char* EVENT = "event";
  static constexpr const char* CHALLENGE = "challenge";
  static constexpr const char* COIN_PLUS = "coin_plus";
  static constexpr const char* NO_ADS = "no_ads";
  static constexpr const char* SETTING = "setting";
  static constexpr const char* FIND = "find";
  static constexpr const char* MAGNET = "magnet";
  static constexpr const char* COMPASS = "compass";
  static constexpr const char* SHOPPING_CART = "shopping_cart";
  static constexpr const char* MORE = "more";
};

}  // namespace magpie
