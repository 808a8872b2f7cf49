/*
 * Offers two ways out. An earned advert leads through AddTime, which reports it, closes the dialog
 * and extends the clock; declining closes the dialog and reports that instead. An advert that
 * earns nothing changes nothing here, so the offer stays open.
 */
#include "ui/dialogs/level_flow/modal_bonus_time.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "foundation/constants/level_type.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/messaging/game_messenger.h"
#include "gameplay/level/level_manager.h"
#include "services/ads/ads_placement.h"
#include "ui/dialogs/common/reward_advert.h"
#include "ui/screens/root/sprite_utils.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

constexpr int BONUS_SECONDS = 30;

}  // namespace

void ModalBonusTime::OnCreated() {
  _image = Find<Image>("image");
  _textTitle = Find<Text>("textTitle");
  _buttonBonusTime = Find<Button>("buttonBonusTime");
  _buttonMissOut = Find<Button>("buttonMissOut");
}

Task<> ModalBonusTime::Initialize(ViewArgs args) {
  _levelId = args.GetOr(0, 0);
  _levelType = args.GetOr(1, 0);
  SetupUI().Forget();
  UIExtension::AddListener(_buttonBonusTime, [this] { OnClickBonusTime(); });
  UIExtension::AddListener(_buttonMissOut, [this] { OnClickMissOut().Forget(); });
  return {};
}

Task<> ModalBonusTime::SetupUI() {
  // The title is bound after this await, so it appears once the sprite has loaded.
  _image->SetSprite(co_await SpriteUtils::GetHomeLevelSprite(_levelId, _levelType));
  _textTitle->Bind([this] { return LocalizationUtils::GetLevelName(_levelId, _levelType); });
}

void ModalBonusTime::OnClickBonusTime() {
  RewardAdvert::Show(AdsPlacement::ADD_TIME_UP, *this, [this] { AddTime().Forget(); });
}

Task<> ModalBonusTime::AddTime() {
  // The dialog may already be closing when the reward arrives, for example because the level was
  // left. Going on would report a watched advert and add time to a level that is over.
  if (IsLeaving()) co_return;
  GameMessenger::Publish<MessageType::MissOutBonusTime>({.LevelType = _levelType, .WatchedAdvert = true});
  co_await UIExtension::CloseModal(*this);
  // Added after the close has finished, so the extra 30 seconds do not start behind the dialog.
  Levels().AddTime(BONUS_SECONDS);
}

Task<> ModalBonusTime::OnClickMissOut() {
  co_await UIExtension::CloseModal(*this);
  GameMessenger::Publish<MessageType::MissOutBonusTime>({.LevelType = _levelType, .WatchedAdvert = false});
}

}  // namespace magpie
