/*
 * Connects the rows of the settings dialog to the player's stored settings, to the audio manager
 * and to other dialogs. OnCreated finds the widgets; Initialize then fetches the settings object,
 * wires the rows and fills the texts. Later changes run through the row callbacks, which work on
 * that same object through _playerSettingData. UpdateTexts runs again after a Facebook press that
 * brought rewards, since the row then has another wording.
 */
#include "ui/dialogs/settings/modal_settings.h"

#include "engine/ports/device.h"
#include "engine/ports/port.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/utils/k_log.h"
#include "player_state/data_manager.h"
#include "services/analytics/firebase_tracker.h"
#include "services/attribution/apps_flyer_manager.h"
#include "ui/dialogs/rewards/modal_reward.h"
#include "ui/dialogs/settings/button_setting_item.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/toasts/toast_utils.h"

namespace magpie {
namespace {

// So many presses of the restore-progress row flip analytics and attribution, for testers.
constexpr int PRESSES_TO_FLIP_TRACKING = 15;
constexpr size_t SHOWN_ID_CHARACTERS = 4;

// Only both ends show, so that a screenshot does not give the identifier away.
std::string Masked(const std::string& identifier) {
  // The smaller of the two lengths keeps identifier.size() - shown from wrapping below zero on a
  // short identifier. For "abcdefghijkl" shown is 4 and the result is "abcdxxxxijkl"; an empty
  // identifier gives "xxxx".
  const size_t shown = std::min(SHOWN_ID_CHARACTERS, identifier.size());
  return identifier.substr(0, shown) + "xxxx" + identifier.substr(identifier.size() - shown);
}

void OnClickLanguage() {
  UIExtension::OpenModal({ConstantUI::MODAL_LANGUAGE}).Forget();
  KLog::Log("Language button has been clicked");
}

void OnClickCopy() {
  // The clipboard gets the whole identifier, not the masked form that the dialog displays.
  Port<Device>().CopyToClipboard(Port<Device>().Identifier());
  ToastUtils::Show(LocalizationUtils::GetCommon("Copied_to_clipboard"));
}

}  // namespace

void ModalSettings::OnCreated() {
  _btnClose = Find<Button>("btnClose");
  _btnMusic = Find<ButtonSettingItem>("btnMusic");
  _btnSound = Find<ButtonSettingItem>("btnSound");
  _btnVibration = Find<ButtonSettingItem>("btnVibration");
  _btnLanguage = Find<ButtonSettingItem>("btnLanguage");
  _btnLikeFacebook = Find<ButtonSettingItem>("btnLikeFacebook");
  _btnRestoreProgress = Find<ButtonSettingItem>("btnRestoreProgress");
  _btnContactUs = Find<ButtonSettingItem>("btnContactUs");
  _btnCopy = Find<ButtonSettingItem>("btnCopy");
  _textFacebook = Find<Text>("textFacebook");
  _textPlayerId = Find<Text>("textPlayerId");
  _textVersion = Find<Text>("textVersion");
  _likeFacebookReward = Find("likeFacebookReward");
  _likeFacebookArrow = Find("likeFacebookArrow");
}

Task<> ModalSettings::Initialize(ViewArgs /*args*/) {
  // Must come before the wiring: WireSwitches and UpdateTexts read through this pointer at once,
  // and the row callbacks use it later.
  _playerSettingData = &Singleton::Of<DataManager>().Setting;
  _clickCount = 0;
  UIExtension::AddListener(_btnClose, [this] { UIExtension::CloseModal(*this).Forget(); });
  WireSwitches();
  _btnLanguage->Initialize(OnClickLanguage);
  _btnLikeFacebook->Initialize([this] { OnClickLikeFacebook(); });
  _btnRestoreProgress->Initialize([this] { OnClickRestoreProgress(); });
  _btnContactUs->Initialize([this] { _playerSettingData->ContactUs(); });
  _btnCopy->Initialize(OnClickCopy);
  UpdateTexts();
  return {};
}

// Each callback stores the new value in the settings. Music and sound also tell the audio manager,
// which would otherwise not learn of the change from here; vibration is just stored. The rows
// start from the stored values, so a switch opens in the position it was left in.
void ModalSettings::WireSwitches() {
  const auto onMusic = [this](bool isOn) {
    _playerSettingData->TurnOnMusic(isOn);
    SingleBehaviour::Of<AudioManager>().ActiveMusic(isOn);
  };
  const auto onSound = [this](bool isOn) {
    _playerSettingData->TurnOnSound(isOn);
    SingleBehaviour::Of<AudioManager>().ActiveSound(isOn);
  };
  const auto onVibration = [this](bool isOn) { _playerSettingData->TurnOnVibrate(isOn); };
  _btnMusic->Initialize(onMusic, _playerSettingData->MusicOn);
  _btnSound->Initialize(onSound, _playerSettingData->SoundOn);
  _btnVibration->Initialize(onVibration, _playerSettingData->VibrateOn);
}

void ModalSettings::UpdateTexts() {
  const bool hasVisited = _playerSettingData->LikedFacebook;
  // The flag is captured by value, so the bound text keeps the wording chosen here until
  // UpdateTexts binds it again.
  _textFacebook->Bind([hasVisited] {
    return hasVisited ? LocalizationUtils::GetCommon("Interact_us_on_Fb")
                      : LocalizationUtils::GetCommon("Like_us_on_fb");
  });
  // Exactly one of the two is active: the reward before the page has been liked, the arrow
  // afterwards.
  _likeFacebookReward->SetActive(!hasVisited);
  _likeFacebookArrow->SetActive(hasVisited);

  Device& device = Port<Device>();
  _textPlayerId->SetText("User Id: " + Masked(device.Identifier()));
  _textVersion->SetText(device.PlatformName() + ": " + device.ApplicationVersion());
}

void ModalSettings::OnClickLikeFacebook() {
  KLog::Log("Like facebook button has been clicked");
  const auto rewards = _playerSettingData->LikeFacebook();
  // Without rewards the press changes nothing on screen. With them the row is brought up to date
  // before the reward dialog opens over it.
  if (!rewards) return;
  UpdateTexts();
  ModalReward::Open(*rewards);
}

void ModalSettings::OnClickRestoreProgress() {
  // Just the first press is logged and answered with a toast, so the many presses counted below do
  // not each raise another.
  if (_clickCount == 0) {
    KLog::Log("Restore Progress button has been clicked");
    ToastUtils::ShowComingSoon();
  }
  // The count goes up before the test, so presses 1 to 14 return here and the 15th goes on, as 15
  // % 15 is 0. The 30th gets through again.
  if (++_clickCount % PRESSES_TO_FLIP_TRACKING != 0) return;
  FirebaseTracker::DisableTracking();
  Singleton::Of<AppsFlyerManager>().DisableTracking();
}

}  // namespace magpie
