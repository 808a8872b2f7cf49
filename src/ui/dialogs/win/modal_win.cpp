/*
 * Sets up the win dialog for a story or a challenge level and carries out what its buttons
 * promise. Initialize takes down which level was won, hides the optional blocks and lets SetupUI
 * fill them in once the level table has loaded. The labels and the click handlers share
 * NextStoryLevel and NextChallengeLevel, and the handlers ask again at the tap. Each way out
 * closes the dialog before it starts a level, opens an area or goes home.
 */
#include "ui/dialogs/win/modal_win.h"

#include "engine/ui/layout/linear_layout_group.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "foundation/instances/singleton.h"
#include "foundation/loading/game_loader.h"
#include "foundation/localization/localization_constant.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/utils/level_extension.h"
#include "gameplay/level/level_manager.h"
#include "player_state/data_manager.h"
#include "player_state/tables/level_data.h"
#include "services/ads/ads_placement.h"
#include "services/remote_config/remote_config_manager.h"
#include "ui/screens/home/challenges/challenge_entry.h"
#include "ui/screens/root/sprite_utils.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

bool CanPayForChallenge() {
  return Singleton::Of<DataManager>().IsEnoughMoney(MoneyType::ENERGY, ChallengeEntry::ENERGY_COST);
}

}  // namespace

void ModalWin::OnCreated() {
  _rewardObj = Find("rewardObj");
  _textCompletedLevelObj = Find("textCompletedLevelObj");
  _textUnlockedNewObj = Find("textUnlockedNewObj");
  _newLevel = Find("newLevel");
  _trophy = Find("trophy");
  _imgNewLevel = Find<Image>("imgNewLevel");
  _verticalContentGroup = Find<VerticalLayoutGroup>("panel");
  _btnPlay = Find<Button>("btnPlay");
  _btnPlayChallenge = Find<Button>("btnPlayChallenge");
  _btnClose = Find<Button>("btnClose");
}

Task<> ModalWin::Initialize(ViewArgs /*args*/) {
  _levelId = Singleton::Of<DataManager>().Level.Level;
  _levelType = Levels().LvlType;
  _abLevelId = Levels().ABLvlId;
  // The defaults come before SetupUI, which switches blocks back on and would otherwise be undone.
  SetDefault();
  // Not awaited, so the dialog can open before the table and the picture have loaded.
  SetupUI().Forget();
  AddGuardedListener(*_btnPlay, [this] { OnClickContinue().Forget(); });
  AddGuardedListener(*_btnPlayChallenge, [this] { OnClickContinueChallenge().Forget(); });
  AddGuardedListener(*_btnClose, [this] { OnClickClose(); });
  return {};
}

void ModalWin::SetDefault() {
  // The layout stays off until SetupUI has decided which blocks show, so the panel is arranged
  // once with its final content.
  _verticalContentGroup->SetEnabled(false);
  for (Node* block : {_rewardObj, _textCompletedLevelObj, _textUnlockedNewObj, _newLevel})
    block->SetActive(false);
  _btnPlay->SetActive(true);
  _btnPlayChallenge->SetActive(false);
}

Task<> ModalWin::SetupUI() {
  const auto levels = co_await GameLoader::Load<LevelData>();
  if (IsStoryLevel()) co_await SetupForClassic(levels);
  if (IsChallengeLevel()) SetupUIForChallenge(levels.get());
  Find<Text>("textMode")->Bind([type = _levelType] { return LocalizationUtils::GetModeName(type); });
  LabelContinue(levels.get());
  _verticalContentGroup->SetEnabled(true);
}

// The table is taken by value: the coroutine holds its own share of it while the sprite loads.
// Without a row the defaults stay, with the trophy in place of the picture.
Task<> ModalWin::SetupForClassic(std::shared_ptr<const LevelData> levels) {
  const LevelData::LevelEntry* row = levels ? levels->GetLevel(_levelType, _levelId, _abLevelId) : nullptr;
  if (!row) co_return;
  // The frame is shown only after its sprite is there. The classic picture is used whatever story
  // mode was won.
  _imgNewLevel->SetSprite(co_await SpriteUtils::GetHomeLevelSprite(row->mapId, LevelType::CLASSIC));
  for (Node* block : {_newLevel, _textCompletedLevelObj, _textUnlockedNewObj}) block->SetActive(true);
  _trophy->SetActive(false);
}

void ModalWin::SetupUIForChallenge(const LevelData* levels) {
  _textCompletedLevelObj->SetActive(true);
  _btnPlayChallenge->SetActive(true);
  // The plain button stays active but loses its image and label, and "quietFace" is shown. As
  // NextStoryLevel gives nothing for a challenge, it leads home unless there is a next area.
  _btnPlay->GetNode().RequireComponent<Image>().SetEnabled(false);
  Find("quietFace")->SetActive(true);
  Find("textPlay")->SetActive(false);

  const bool hasNext = NextChallengeLevel(levels).has_value();
  // Three outcomes: a next level and enough energy goes on; a next level without the energy goes
  // home and says so; no next level goes home with "textAllDone".
  const bool goesOn = hasNext && CanPayForChallenge();
  Find<Text>("textEnergy")->SetNumber(ChallengeEntry::ENERGY_COST);
  Find("goesOn")->SetActive(goesOn);
  Find("goesHome")->SetActive(!goesOn);
  Find("textNoEnergy")->SetActive(hasNext && !goesOn);
  Find("textAllDone")->SetActive(!hasNext);
}

void ModalWin::LabelContinue(const LevelData* levels) {
  // Later matches override earlier ones, so a next area wins over a next story level, and home is
  // what remains. OnClickContinue tests in the same order of preference; change both together.
  const char* key = "Flow_home";
  if (NextStoryLevel(levels)) key = "Flow_continue";
  if (Levels().HasNextArea()) key = "Win_next_area";
  Find<Text>("textPlay")->SetKey(LocalizationConstant::TABLE_COMMON, key);
}

// Works from the player's current level and the configured variant, not from the values stored
// when the dialog opened.
std::optional<int> ModalWin::NextStoryLevel(const LevelData* levels) const {
  const int level = Singleton::Of<DataManager>().Level.Level;
  const int abLevelId = Singleton::Of<RemoteConfigManager>().GetABLevelId();
  if (!IsStoryLevel() || !levels || !levels->GetLevel(_levelType, level, abLevelId)) return std::nullopt;
  return level;
}

std::optional<int> ModalWin::NextChallengeLevel(const LevelData* levels) const {
  const PlayerChallengeData* group = Singleton::Of<DataManager>().Level.ChallengeData.TryGet(
      LevelExtension::GetChallengeGroupId(_levelType));
  // Challenge levels are looked up as variant 0. A group with no record yet counts as having no
  // next level.
  if (!group || !levels || !levels->GetLevel(_levelType, group->Level, 0)) return std::nullopt;
  return group->Level;
}

Task<> ModalWin::OnClickContinue() {
  const auto levels = co_await GameLoader::Load<LevelData>();
  if (Levels().HasNextArea()) {
    co_await UIExtension::CloseModal(*this);
    Levels().OpenNextArea();
  } else if (const std::optional<int> next = NextStoryLevel(levels.get())) {
    co_await UIExtension::CloseModal(*this);
    co_await Levels().PlayGame(*next, _levelType);
  } else {
    co_await ShowInterstitialAdThenBackHome(AdsPlacement::WIN);
  }
}

Task<> ModalWin::OnClickContinueChallenge() {
  const auto levels = co_await GameLoader::Load<LevelData>();
  const std::string placement = AdsPlacement::GetPlacementChallenge(_levelType);
  const std::optional<int> next = NextChallengeLevel(levels.get());
  // The energy is checked again here, since the balance may have changed since the label was set.
  if (!next || !CanPayForChallenge()) {
    co_await ShowInterstitialAdThenBackHome(placement);
    co_return;
  }
  co_await UIExtension::CloseModal(*this);
  Levels().ShowInterstitialAds(placement);
  ChallengeEntry::PayAndPlay(*next, _levelType);
}

void ModalWin::OnClickClose() {
  ShowInterstitialAdThenBackHome(AdsPlacement::WIN).Forget();
}

// The placement is taken by value because the coroutine still needs it after the dialog has
// closed, when a caller's string could be gone.
Task<> ModalWin::ShowInterstitialAdThenBackHome(std::string placement) {
  co_await UIExtension::CloseModal(*this);
  Levels().ShowInterstitialAds(placement);
  co_await Levels().GotoHome();
}

}  // namespace magpie
