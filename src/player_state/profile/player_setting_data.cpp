/*
 * Loads and saves the settings record under one key and carries out the actions tied to it. The
 * switches and the language write the whole record on each change. Links and the player's
 * identifier go through the ports, and a change of locale goes through LocalizationUtils.
 */
#include "player_state/profile/player_setting_data.h"

#include "engine/ports/attribution.h"
#include "engine/ports/device.h"
#include "engine/ports/port.h"
#include "engine/ports/save_store.h"
#include "engine/text/localization.h"
#include "foundation/instances/singleton.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/utils/k_log.h"
#include "player_state/data_manager.h"
#include "player_state/save/record_store.h"
#include "services/analytics/earn_source.h"

namespace magpie {

PlayerSettingData PlayerSettingData::Load() {
  CreateLikeFacebookReward();
  if (!Port<SaveStore>().Exists(KEY_DATA)) {
    // Started without waiting, so the record returned below may be read before detection ends.
    LocalizationUtils::AutoDetectLocale().Forget();
  }
  return RecordStore::Load<PlayerSettingData>(KEY_DATA);
}

void PlayerSettingData::Save() const {
  RecordStore::Save(KEY_DATA, *this);
}

void PlayerSettingData::SetPlayerId() {
  PlayerId = Port<Device>().Identifier();
  Guarded([this] { Port<Attribution>().SetCustomerUserId(*PlayerId); });
}

void PlayerSettingData::TurnOnMusic(bool isOn) {
  MusicOn = isOn;
  Save();
}

void PlayerSettingData::TurnOnSound(bool isOn) {
  SoundOn = isOn;
  Save();
}

void PlayerSettingData::TurnOnVibrate(bool isOn) {
  VibrateOn = isOn;
  Save();
}

void PlayerSettingData::SetLanguage(std::string_view language) {
  Language = language;
  Save();
}

void PlayerSettingData::LoadLanguage() const {
  // An unset Language equals no locale's name, so the loop then ends without changing anything.
  for (const Locale& locale : Localization::AvailableLocales()) {
    if (Language == locale.Name) {
      LocalizationUtils::ChangeLocale(locale).Forget();
      return;
    }
  }
}

const Resource& PlayerSettingData::CreateLikeFacebookReward() {
  constexpr int COINS = 100;
  // Built once and kept for the whole run, so the returned reference stays valid.
  static const Resource s_rewardWhenLikeFacebook = Resource::Coins(COINS);
  return s_rewardWhenLikeFacebook;
}

std::optional<std::vector<Resource>> PlayerSettingData::LikeFacebook() {
  try {
    // The page opens before the flag is tested, so later calls still open it but give nullopt. If
    // opening throws, nothing is paid and the flag stays false, so a later call can still pay.
    Port<Device>().OpenLink(Port<Deployment>().*FACEBOOK_GROUP);
    if (LikedFacebook) {
      return std::nullopt;
    }
    std::vector rewards{CreateLikeFacebookReward()};
    DataManager& data = Singleton::Of<DataManager>();
    data.AddRewards(rewards);
    data.OnEarnRewards(rewards, EarnSource::LIKE_FACEBOOK, {});
    LikedFacebook = true;
    Save();
    return rewards;
  } catch (const std::exception& error) {
    KLog::LogError(error.what());
    return std::nullopt;
  }
}

void PlayerSettingData::ContactUs() const {
  try {
    Port<Device>().OpenLink(Port<Deployment>().*GOOGLE_FORM);
  } catch (const std::exception& error) {
    KLog::LogError(error.what());
  }
}

}  // namespace magpie
