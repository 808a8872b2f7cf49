// The saved settings: the three switches, the language, the player id, and whether the reward for opening the
// game's social page was paid. Each operation saves what it changes, unless it says otherwise.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/deployment.h"
#include "player_state/wallet/resource.h"

namespace magpie {

class PlayerSettingData {
public:
  // Without a saved record it also starts the detection of the device's language.
  static PlayerSettingData Load();
  void Save() const;

  // Takes the device's identifier and tells the attribution service. Not saved until the next change.
  void SetPlayerId();

  void TurnOnMusic(bool isOn);
  void TurnOnSound(bool isOn);
  void TurnOnVibrate(bool isOn);

  void SetLanguage(std::string_view language);
  // Starts the switch to the saved language, if the game still has it.
  void LoadLanguage() const;

  // The reward for opening the social page, which the first call makes.
  static const Resource& CreateLikeFacebookReward();
  // Opens the social page. The first time it also pays, and gives, the reward.
  std::optional<std::vector<Resource>> LikeFacebook();
  // Opens the feedback form.
  void ContactUs() const;

  bool MusicOn = true;
  bool SoundOn = true;
  bool VibrateOn = true;
  bool LikedFacebook = false;
  std::optional<std::string> PlayerId;
  std::optional<std::string> Language;  // A locale's name.

private:
  static constexpr std::string_view KEY_DATA = "PlayerSettingData";
  // Which of the deployment settings hold the two links.
  static constexpr auto FACEBOOK_GROUP = &Deployment::SocialPage;
  static constexpr auto GOOGLE_FORM = &Deployment::FeedbackForm;
};

}  // namespace magpie
