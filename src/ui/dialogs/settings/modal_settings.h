// The settings: music, sound, vibration and language, the links to our page and to the feedback form, and the
// player's id. Every change is saved at once. No arguments.
#pragma once

#include "engine/ui/navigation/modal.h"

namespace magpie {

class Button;
class ButtonSettingItem;
class PlayerSettingData;
class Text;

class ModalSettings final : public Modal {
private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;

  void WireSwitches();
  void UpdateTexts();
  void OnClickLikeFacebook();
  void OnClickRestoreProgress();

  Button* _btnClose = nullptr;
  ButtonSettingItem* _btnMusic = nullptr;
  ButtonSettingItem* _btnSound = nullptr;
  ButtonSettingItem* _btnVibration = nullptr;
  ButtonSettingItem* _btnLanguage = nullptr;
  ButtonSettingItem* _btnLikeFacebook = nullptr;
  ButtonSettingItem* _btnRestoreProgress = nullptr;
  ButtonSettingItem* _btnContactUs = nullptr;
  ButtonSettingItem* _btnCopy = nullptr;
  Text* _textFacebook = nullptr;
  Text* _textPlayerId = nullptr;
  Text* _textVersion = nullptr;
  Node* _likeFacebookReward = nullptr;
  Node* _likeFacebookArrow = nullptr;
  PlayerSettingData* _playerSettingData = nullptr;
  // Presses of the restore-progress row since the dialog opened.
  int _clickCount = 0;
};

}  // namespace magpie
