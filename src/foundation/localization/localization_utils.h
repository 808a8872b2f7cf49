// Every text that the player reads, in the selected language, and the way to change that language. A missing
// entry gives its key and a warning. The getters that take a booster or level type throw
// std::out_of_range for one that has no text.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "engine/text/localization.h"
#include "foundation/constants/booster_type.h"
#include "foundation/localization/localization_constant.h"

namespace magpie {

class LocalizationUtils {
public:
  // The arguments fill the entry's {0}, {1}, ...
  template <class... Args>
  static std::string ToLocalized(std::string_view tableRef, std::string_view entryRef,
                                 const Args&... arguments) {
    return Localization::Current().Get(tableRef, entryRef, arguments...);
  }
  template <class... Args>
  static std::string GetCommon(std::string_view entryRef, const Args&... arguments) {
    return ToLocalized(LocalizationConstant::TABLE_COMMON, entryRef, arguments...);
  }
  template <class... Args>
  static std::string GetGameplay(std::string_view entryRef, const Args&... arguments) {
    return ToLocalized(LocalizationConstant::TABLE_GAMEPLAY, entryRef, arguments...);
  }

  static std::string GetObjectName(int objectId);
  // A daily or challenge level is named after its mode and numbered.
  static std::string GetLevelName(int levelId, int levelType);
  static std::string GetRemoveAdName(std::string_view productId);
  static std::string GetBoosterName(BoosterType boosterType);
  static std::string GetBoosterDescription(BoosterType boosterType);
  static std::string GetGroupChallengeName(int groupId);
  static std::string GetModeName(int levelType);
  static std::string GetModeDescription(int levelType);
  // For challenge levels; the interval is in seconds.
  static std::string GetLevelBeginDescription(int levelType, int requirementNumber, int interval);
  static std::string GetMoneyName(int moneyType);

  // What analytics and advert placements call the level type; the same in every language.
  static std::string GetTrackingModeName(int levelType);

  // The locale of the device's language, else the default one.
  static Locale GetDeviceLocale();
  static Task<> AutoDetectLocale();
  // Selects the locale at once, loads its font, and then stores it in the settings.
  static Task<> ChangeLocale(Locale locale);
};

}  // namespace magpie
