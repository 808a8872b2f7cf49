/*
 * Fills a pooled challenge card from a table row and the player's record of that group. Initialize
 * stores the row first, since the later steps read the group id or the level list from it, and
 * waits for the record to be set up before it picks the level to show. The listeners are attached
 * last, after both waits.
 */
#include "ui/screens/home/challenges/home_level_challenge_group_item.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "foundation/instances/singleton.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/utils/level_extension.h"
#include "player_state/data_manager.h"
#include "ui/screens/home/challenges/challenge_entry.h"
#include "ui/screens/root/constant_ui.h"
#include "ui/screens/root/sprite_utils.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/toasts/toast_utils.h"

namespace magpie {
namespace {

// Null while the group has no record. Looking it up anew on each call avoids keeping a pointer
// across a wait.
const PlayerChallengeData* RecordOf(int groupId) {
  return Singleton::Of<DataManager>().Level.ChallengeData.TryGet(groupId);
}

}  // namespace

Task<> HomeLevelChallengeGroupItem::Initialize(LevelChallengeGroupData::Entry groupEntry) {
  _entry = std::move(groupEntry);
  const int groupId = _entry.groupId;
  _txtName->Bind([groupId] { return LocalizationUtils::GetGroupChallengeName(groupId); });
  co_await Singleton::Of<DataManager>().Level.SetupLevelChallenge(groupId);
  if (const PlayerChallengeData* record = RecordOf(groupId)) {
    _playerLevelId = record->Level;
  } else {
    // With no record the card takes the group's first level id, or 0 when the group has no levels.
    _playerLevelId = _entry.levelIds.empty() ? 0 : _entry.levelIds.front();
  }
  _icon->SetSprite(co_await SpriteUtils::GetHomeChallengeGroupSprite(groupId));
  ShowProgress();
  UIExtension::AddListener(_btnSelect, [this] { OnClickSelect(); });
  UIExtension::AddListener(_btnPlay, [this] { OnClickPlay(); });
}

void HomeLevelChallengeGroupItem::OnCreated() {
  _icon = Find<Image>("imgGroup");
  _txtProgress = Find<Text>("txtProgress");
  _txtName = Find<Text>("txtName");
  _txtPlay = Find<Text>("txtPlay");
  _btnSelect = Find<Button>("btnSelect");
  _btnPlay = Find<Button>("btnPlay");
}

// Compares a level id with a count, so ids are taken to run from 1. With 20 levels, id 20 shows
// "20/20" and id 21 shows "Completed".
void HomeLevelChallengeGroupItem::ShowProgress() {
  const auto levelCount = std::ssize(_entry.levelIds);
  if (_playerLevelId > levelCount) {
    _txtProgress->SetText("Completed");
    _txtPlay->SetText("Coming soon");
    return;
  }
  _txtProgress->SetText(fmt::format("{0}/{1}", _playerLevelId, levelCount));
  _txtPlay->Bind([levelId = _playerLevelId] {
    return fmt::format("{} {}", LocalizationUtils::GetCommon("Play"), levelId);
  });
}

void HomeLevelChallengeGroupItem::OnClickSelect() const {
  UIExtension::OpenModal({ConstantUI::MODAL_CHALLENGE_LEVEL}, {_entry.groupId}).Forget();
}

void HomeLevelChallengeGroupItem::OnClickPlay() const {
  const PlayerChallengeData* record = RecordOf(_entry.groupId);
  if (record && !ChallengeEntry::CheckEnergy()) return;
  // The record is read afresh at the tap, so a card holding level 5 is refused if the record now
  // stands at 4.
  if (!record || _playerLevelId < 1 || _playerLevelId > record->Level) {
    ToastUtils::ShowComingSoon();
    return;
  }
  ChallengeEntry::PayAndPlay(_playerLevelId, LevelExtension::GetChallengeType(_entry.groupId));
}

}  // namespace magpie
