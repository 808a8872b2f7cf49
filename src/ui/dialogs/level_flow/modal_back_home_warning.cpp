/*
 * Wires the two answers: no just closes the dialog, while yes closes it, asks for an interstitial
 * and goes home.
 */
#include "ui/dialogs/level_flow/modal_back_home_warning.h"

#include "engine/ui/widgets/button.h"
#include "foundation/constants/level_type.h"
#include "gameplay/level/level_manager.h"
#include "services/ads/ads_placement.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

void ModalBackHomeWarning::OnCreated() {
  _buttonYes = Find<Button>("buttonYes");
  _buttonNo = Find<Button>("buttonNo");
}

Task<> ModalBackHomeWarning::Initialize(ViewArgs /*args*/) {
  // A match level is the only one that asks and keeps what has been found.
  Find("textProgressLost")->SetActive(Levels().LvlType != LevelType::MATCH);
  UIExtension::AddListener(_buttonYes, [this] { OnClickYes().Forget(); });
  UIExtension::AddListener(_buttonNo, [this] { OnClickNo(); });
  return {};
}

Task<> ModalBackHomeWarning::OnClickYes() {
  // Awaited, so the dialog has closed before the advert is asked for and the level is left.
  // Levels() is static, so the steps after it read no member of this dialog.
  co_await UIExtension::CloseModal(*this);
  Levels().ShowInterstitialAds(AdsPlacement::HOME);
  Levels().GotoHome().Forget();
}

void ModalBackHomeWarning::OnClickNo() {
  UIExtension::CloseModal(*this).Forget();
}

}  // namespace magpie
