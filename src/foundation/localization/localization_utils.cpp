/*
 * Builds string keys from ids and types, looks them up in the common or the gameplay table, and
 * switches the language. Challenge and daily levels have no key of their own; their names are put
 * together from the mode's name and a number. ChangeLocale selects the locale, waits for its font
 * and then stores the selection, and AutoDetectLocale feeds it the device's locale.
 */
#include "foundation/localization/localization_utils.h"

#include <array>
#include <stdexcept>

#include "engine/ports/device.h"
#include "engine/ports/port.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/singleton.h"
#include "foundation/localization/font_loader.h"
#include "foundation/utils/level_extension.h"
#include "player_state/data_manager.h"

namespace magpie {
namespace {

// By level type. Those of the story and event modes are also the keys of their names.
constexpr std::array MODE_NAMES{"Classic",           "Match",
                                "Bonus_coin",        "Event_black_white",
                                "Event_daily",       "Event_zereve",
                                "Challenge_balloon", "Challenge_kitten",
                                "Challenge_crime",   "Challenge_gemstone"};

// The shared ending of the name and description keys: MAGNET gives "Booster_magnet" and
// "Des_booster_magnet". NONE and unknown values throw, so callers must pass a real booster.
std::string BoosterKey(BoosterType boosterType) {
  switch (boosterType) {
    case BoosterType::FIND:
      return "find";
    case BoosterType::COMPASS:
      return "compass";
    case BoosterType::MAGNET:
      return "magnet";
    case BoosterType::MORE_TIME:
      return "more_time";
    default:
      throw std::out_of_range("boosterType");
  }
}

std::string Numbered(std::string_view name, int number) {
  return fmt::format("{0} - {1}", name, number);
}

}  // namespace

std::string LocalizationUtils::GetObjectName(int objectId) {
  return GetGameplay(fmt::format("Object_{0}", objectId));
}

std::string LocalizationUtils::GetLevelName(int levelId, int levelType) {
  // One is added to the stage for display, so stage 0 reads as the mode's name followed by " - 1".
  if (levelType == LevelType::EVENT_DAILY)
    return Numbered(GetModeName(levelType), LevelExtension::GetDailyStage(levelId) + 1);
  // Challenge levels show their id unchanged: id 12 ends in " - 12".
  if (LevelType::IsChallenge(levelType)) return Numbered(GetModeName(levelType), levelId);
  return GetGameplay(fmt::format("Level_{0}", levelId));
}

std::string LocalizationUtils::GetRemoveAdName(std::string_view productId) {
  return GetCommon(fmt::format("Remove_ad_{0}", productId));
}

std::string LocalizationUtils::GetBoosterName(BoosterType boosterType) {
  return GetCommon("Booster_" + BoosterKey(boosterType));
}

std::string LocalizationUtils::GetBoosterDescription(BoosterType boosterType) {
  return GetCommon("Des_booster_" + BoosterKey(boosterType));
}

std::string LocalizationUtils::GetGroupChallengeName(int groupId) {
  return GetGameplay(fmt::format("GroupChallenge_{0}", groupId));
}

std::string LocalizationUtils::GetModeName(int levelType) {
  // Challenge modes take the name of their group. The others use their MODE_NAMES entry as the
  // key, so type 2 looks up "Bonus_coin".
  if (LevelType::IsChallenge(levelType))
    return GetGroupChallengeName(LevelExtension::GetChallengeGroupId(levelType));
  return GetGameplay(GetTrackingModeName(levelType));
}

std::string LocalizationUtils::GetModeDescription(int levelType) {
  return GetGameplay(fmt::format("Level_type_{0}_des", levelType));
}

std::string LocalizationUtils::GetLevelBeginDescription(int levelType, int requirementNumber, int interval) {
  return GetGameplay(fmt::format("Level_begin_{0}_des", levelType), requirementNumber, interval);
}

std::string LocalizationUtils::GetMoneyName(int moneyType) {
  return GetCommon(fmt::format("Money_{0}", moneyType));
}

std::string LocalizationUtils::GetTrackingModeName(int levelType) {
  // Guards the index below: valid types run from 0 to 9, matching the ten entries of MODE_NAMES.
  // GameMode::NONE, which is -1, throws. A new level type needs an entry at its own number.
  if (!LevelType::IsValid(levelType)) throw std::out_of_range("levelType");
  return MODE_NAMES[levelType];
}

Locale LocalizationUtils::GetDeviceLocale() {
  try {
    // The bracket ties the match to the start of a bracketed code in the locale's name. For "en"
    // the search is for "(en", which fits both "English (en)" and "English (en-GB)"; the first in
    // the list wins.
    const std::string deviceLocaleCode = "(" + Port<Device>().Language();
    for (const Locale& locale : Localization::AvailableLocales()) {
      if (locale.Name.find(deviceLocaleCode) != std::string_view::npos) return locale;
    }
  } catch (const std::exception& error) {
    // A failure here is only logged, and the default locale is used instead.
    Log::Exception(error);
  }
  return Localization::DefaultLocale();
}

Task<> LocalizationUtils::AutoDetectLocale() {
  return ChangeLocale(GetDeviceLocale());
}

Task<> LocalizationUtils::ChangeLocale(Locale locale) {
  // Selected before the wait, so that when two changes overlap, the read at the end finds the
  // later one whichever font load finishes first.
  Localization::Current().SetSelectedLocale(locale);
  co_await FontLoader::LoadFont(locale);
  // Another change may have come meanwhile; the settings get the last.
  Singleton::Of<DataManager>().Setting.SetLanguage(Localization::Current().SelectedLocale().Name);
}

}  // namespace magpie
