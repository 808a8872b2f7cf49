/*
 * Fills one row of a story map's mode list and starts that mode when its button is tapped. The
 * modal passes in the ids and the level table through SetupUI, which looks up the map's row for
 * this mode, draws progress or points from the player's record, and then locks or opens the
 * button. OnCreated must have found the nodes by then. A tap closes the modal first and then hands
 * the level to LevelManager.
 */
#include "ui/dialogs/story/story_mode_item_view.h"

#include "engine/assets/attributes.h"
#include "engine/ui/navigation/modal.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "foundation/utils/k_log.h"
#include "foundation/utils/level_extension.h"
#include "gameplay/level/level_manager.h"
#include "player_state/data_manager.h"
#include "player_state/tables/level_data.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

void StoryModeItemView::Configure(const Attributes& attributes) {
  _gameMode = attributes.GetInt("gameMode", _gameMode);
}

void StoryModeItemView::OnCreated() {
  if (const Node* filler = GetNode().FindOrNull("filler")) _filler = filler->GetComponent<Image>();
  _iconCoinClassicDisable = GetNode().FindOrNull("iconCoinClassicDisable");
  _iconCoinMatchDisable = GetNode().FindOrNull("iconCoinMatchDisable");
  _maskLockButton = Find("maskLockButton");
  _buttonPlay = Find<Button>("buttonPlay");
}

void StoryModeItemView::SetupUI(int levelId, int level, const LevelData& levelData, Modal& rootModal) {
  _levelId = levelId;
  _level = level;
  _rootModal = rootModal;
  const int type = LevelExtension::GetLevelType(_gameMode);
  // The table is asked for variant 0 of the level, and the row it gives supplies the mapId under
  // which targets are counted.
  const LevelData::LevelEntry* row = levelData.GetLevel(type, levelId, 0);
  if (!row) {
    SetActive(false);
    return;
  }

  const PlayerLevelData& record = Singleton::Of<DataManager>().Level;
  switch (type) {
    case LevelType::CLASSIC:
      ShowProgress(record.GetRemainClassicTargetNumber(row->mapId),
                   record.GetTotalClassicTargetNumber(row->mapId));
      break;
    case LevelType::MATCH:
      ShowProgress(record.GetRemainMatchTargetNumber(row->mapId),
                   record.GetTotalMatchTargetNumber(row->mapId));
      break;
    case LevelType::BONUS_COIN:
      ShowPoints();
      break;
    default:
      KLog::LogError("Mistake config game mode");
  }

  const bool isUnlocked = IsUnlocked(type);
  _maskLockButton->SetActive(!isUnlocked);
  // A locked row gets no listener at all, so the mask is not the only thing that stops a tap.
  if (isUnlocked) UIExtension::AddListener(_buttonPlay, [this] { OnClickPlay().Forget(); });
}

bool StoryModeItemView::IsUnlocked(int levelType) const {
  PlayerLevelData& record = Singleton::Of<DataManager>().Level;
  switch (levelType) {
    case LevelType::CLASSIC:
      return record.Level >= _level;
    case LevelType::MATCH:
      // Match needs the classic level's requirement and also this map among the completed levels.
      return record.Level >= _level && std::ranges::count(record.CompletedLevel, _levelId) > 0;
    case LevelType::BONUS_COIN:
      return record.GetOrCreateStoryData(_levelId).IsPlayableBonusCoin();
    default:
      return false;
  }
}

// The bar fills with what has been found: 5 remaining of 20 gives 0.75. A total of 0 gives an
// empty bar instead of a division by zero.
void StoryModeItemView::ShowProgress(int remaining, int total) {
  if (_filler)
    _filler->SetFillAmount(total > 0 ? static_cast<float>(total - remaining) / static_cast<float>(total) : 0);
}

void StoryModeItemView::ShowPoints() {
  const PlayerStoryData& story = Singleton::Of<DataManager>().Level.GetOrCreateStoryData(_levelId);
  // The marks are the "disabled" icons, so one shows while its point is still missing.
  if (_iconCoinClassicDisable) _iconCoinClassicDisable->SetActive(story.ClassicPoint <= 0);
  if (_iconCoinMatchDisable) _iconCoinMatchDisable->SetActive(story.MatchPoint <= 0);
}

Task<> StoryModeItemView::OnClickPlay() {
  co_await UIExtension::CloseModal(_rootModal);
  SingleBehaviour::Of<LevelManager>().PlayGame(_levelId, LevelExtension::GetLevelType(_gameMode)).Forget();
}

}  // namespace magpie
