/*
 * Fills a story map's card and keeps its lock, selection and progress current. Initialize either
 * makes it the coming-soon card and stops, or stores the row, starts loading the picture without
 * waiting for it, and attaches the tap actions. Later updates compare the level they are given
 * with the stored level id.
 */
#include "ui/screens/home/maps/home_level_item_view.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "foundation/localization/localization_utils.h"
#include "gameplay/level/level_manager.h"
#include "player_state/data_manager.h"
#include "ui/screens/root/sprite_utils.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

void HomeLevelItemView::Initialize(const std::optional<LevelData::LevelEntry>& levelEntry, int playerLevel,
                                   bool /*isNativeAd*/, std::function<void(int)> selectAction,
                                   int /*index*/) {
  _maskComingSoon->SetActive(!levelEntry);
  _txtLevel->SetActive(levelEntry.has_value());
  if (!levelEntry) {
    _imageLevel->SetActive(false);
    // A new card keeps level id 0 and no row here, which is what the checks in the other methods
    // look for.
    return;
  }
  _levelEntry = levelEntry;
  // The row and the id must be stored before the picture is loaded and the state updated, as both
  // read them.
  _levelId = levelEntry->levelId;
  _selectAction = std::move(selectAction);
  _txtLevel->Bind(
      [mapId = levelEntry->mapId] { return LocalizationUtils::GetLevelName(mapId, LevelType::CLASSIC); });
  LoadImageLevel().Forget();
  UpdateUI(playerLevel);
  UIExtension::AddListener(_btnSelect, [this] { OnClickSelect(); });
  UIExtension::AddListener(_btnPlay, [this] { OnClickPlay(); });
}

void HomeLevelItemView::UpdateUI(int playerLevel) {
  // Stored first because the lock test in UpdateSelect reads it.
  _playerLevel = playerLevel;
  UpdateSelect(playerLevel);
  UpdateProgress();
}

// With the player at level 5, card 5 is selected, card 4 is open and card 6 is locked. A later
// call with 3 moves the selection to card 3 and leaves the locks as they were.
void HomeLevelItemView::UpdateSelect(int level) {
  _isSelecting = level == _levelId;
  EnableMaskLock(_playerLevel < _levelId);
}

void HomeLevelItemView::EnableMaskLock(bool status) {
  // A lock wins over a selection, so the two masks are not on together.
  _maskSelect->SetActive(!status && _isSelecting);
  _maskLock->SetActive(status);
}

void HomeLevelItemView::UpdateProgress() {
  if (!_levelEntry) return;
  const PlayerLevelData& levels = Singleton::Of<DataManager>().Level;
  const int total = levels.GetTotalClassicTargetNumber(_levelEntry->mapId);
  const int remaining = levels.GetRemainClassicTargetNumber(_levelEntry->mapId);
  // With 40 targets and 10 remaining the bar shows 30 / 40 = 0.75. A negative remainder or a total
  // of 0 gives an empty bar, and the test of the total prevents a division by zero.
  const bool hasProgress = remaining >= 0 && total != 0;
  _imgProgress->SetFillAmount(hasProgress ? static_cast<float>(total - remaining) / static_cast<float>(total)
                                          : 0);
}

Task<> HomeLevelItemView::LoadImageLevel() {
  if (_levelId <= 0 || !_levelEntry) {
    _imageLevel->SetActive(false);
    co_return;
  }
  _imgLevel->SetSprite(co_await SpriteUtils::GetHomeLevelSprite(_levelEntry->mapId, LevelType::CLASSIC));
  // Turned on only once the sprite is set, which matters on a card whose last use was as the
  // coming-soon card and left this node off.
  _imageLevel->SetActive(true);
}

void HomeLevelItemView::OnClickSelect() {
  // Changes nothing on the card itself; the selection moves when the owner calls UpdateSelect.
  if (_levelId > 0 && _selectAction) _selectAction(_levelId);
}

void HomeLevelItemView::OnClickPlay() {
  if (_levelEntry) SingleBehaviour::Of<LevelManager>().PlayGame(_levelId, _levelEntry->levelType).Forget();
}

void HomeLevelItemView::OnCreated() {
  _btnSelect = Find<Button>("btnSelect");
  _btnPlay = Find<Button>("btnPlay");
  _imgLevel = Find<Image>("imgLevel");
  _imgProgress = Find<Image>("imgProgress");
  _imageLevel = Find("imageLevel");
  _maskSelect = Find("maskSelect");
  _maskLock = Find("maskLock");
  _maskComingSoon = Find("maskComingSoon");
  _txtLevel = Find<Text>("txtLevel");
}

}  // namespace magpie
