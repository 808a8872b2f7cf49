/*
 * Draws one row of the challenge list and starts its level. Initialize stores the row and the
 * owning dialog, then SetupUI derives the look from the row alone. A tap checks the energy, closes
 * the dialog and only then pays and plays.
 */
#include "ui/dialogs/challenge/challenge_level_item_view.h"

#include "engine/ui/navigation/modal.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "foundation/utils/level_extension.h"
#include "ui/screens/home/challenges/challenge_entry.h"
#include "ui/screens/root/sprite_utils.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/toasts/toast_utils.h"

namespace magpie {

void ChallengeLevelItemView::OnCreated() {
  _circleOff = Find("circleOff");
  _circleOn = Find("circleOn");
  _maskLock = Find("maskLock");
  _maskComingSoon = Find("maskComingSoon");
  _imageLevel = Find<Image>("imageLevel");
  _imageLine = Find<Image>("imageLine");
  _textLevelNumber = Find<Text>("textLevelNumber");
  _buttonPlay = Find<Button>("buttonPlay");
  _playFace = Find("playFace");
  // The cost is the same for every row, so it is set once here and not in SetupUI.
  Find<Text>("textEnergy")->SetNumber(ChallengeEntry::ENERGY_COST);
}

void ChallengeLevelItemView::Initialize(const ChallengeLevelItemData& data, Modal& rootModal) {
  _row = data;
  _modal = rootModal;
  SetupUI().Forget();
  UIExtension::AddListener(_buttonPlay, [this] { OnClickPlay().Forget(); });
}

Task<> ChallengeLevelItemView::SetupUI() {
  const bool isLevel = _row.levelId > 0;
  // With a playerLevel of 5, level 5 is unlocked and level 6 is locked.
  const bool isUnlocked = _row.IsUnlocked();
  // The remainder drops the group's part of the id: were the interval 1000, id 2007 would show as
  // 7.
  _textLevelNumber->SetText(isLevel ? std::to_string(_row.levelId % LevelExtension::CHALLENGE_LEVEL_INTERVAL)
                                    : "?");
  _circleOn->SetActive(isUnlocked);
  _playFace->SetActive(isUnlocked);
  _circleOff->SetActive(!isUnlocked);
  // The closing row has id -1 and is never unlocked, so it shows this mask as well as the
  // coming-soon one.
  _maskLock->SetActive(!isUnlocked);
  _maskComingSoon->SetActive(_row.levelId < 0);
  if (isLevel) _imageLevel->SetSprite(co_await SpriteUtils::GetHomeLevelSprite(_row.levelId, _row.levelType));
  _imageLevel->SetEnabled(isLevel);
  _imageLine->SetEnabled(isLevel);
}

Task<> ChallengeLevelItemView::OnClickPlay() {
  // A list that is still gliding may hand this cell to another row while the dialog closes.
  const ChallengeLevelItemData row = _row;
  if (row.levelId < 0) {
    ToastUtils::ShowComingSoon();
    co_return;
  }
  // Checked before closing, so that a player without enough energy stays in the list.
  if (!ChallengeEntry::CheckEnergy()) co_return;
  co_await UIExtension::CloseModal(_modal);
  if (row.IsUnlocked()) ChallengeEntry::PayAndPlay(row.levelId, row.levelType);
}

}  // namespace magpie
