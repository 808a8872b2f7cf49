/*
 * Introduces a level by its mode's picture, title and description. The start button closes the
 * dialog and then, for a level with a time limit, publishes the interval that starts its clock.
 */
#include "ui/dialogs/level_flow/modal_level_begin.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/messaging/game_messenger.h"
#include "ui/screens/root/sprite_utils.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

void ModalLevelBegin::OnCreated() {
  _textModeTitle = Find<Text>("textModeTitle");
  _textModeDescription = Find<Text>("textModeDescription");
  _imageMode = Find<Image>("imageMode");
  _buttonStart = Find<Button>("buttonStart");
}

Task<> ModalLevelBegin::Initialize(ViewArgs args) {
  _levelType = args.GetOr(0, 0);
  _requirementNumber = args.GetOr(1, 0);
  // A missing argument counts as 0, which OnClickStart treats as a level without a clock.
  _interval = args.GetOr(2, 0);
  SetupUI().Forget();
  UIExtension::AddListener(_buttonStart, [this] { OnClickStart().Forget(); });
  return {};
}

Task<> ModalLevelBegin::SetupUI() {
  // Both texts are bound after this await, so they wait for the picture.
  _imageMode->SetSprite(co_await SpriteUtils::GetLevelBeginImage(_levelType));
  _textModeTitle->Bind([this] { return LocalizationUtils::GetModeName(_levelType); });
  _textModeDescription->Bind([this] {
    return LocalizationUtils::GetLevelBeginDescription(_levelType, _requirementNumber, _interval);
  });
}

Task<> ModalLevelBegin::OnClickStart() {
  // Awaited, so that the time does not start while the dialog still covers the level.
  co_await UIExtension::CloseModal(*this);
  if (_interval > 0) GameMessenger::Publish<MessageType::StartLevelTime>(_interval);
}

}  // namespace magpie
