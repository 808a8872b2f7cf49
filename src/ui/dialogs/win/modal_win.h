// Celebrates a won level and leads on: to the next story level, the next weekly area, the next level of a
// challenge (for energy), or home. Each button is labelled with where it will lead. It takes no arguments;
// the level's completion has been recorded before it opens.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/task.h"
#include "foundation/constants/level_type.h"
#include "ui/dialogs/common/guarded_modal.h"

namespace magpie {

class Button;
class Image;
class LevelData;
class VerticalLayoutGroup;

class ModalWin final : public GuardedModal {
public:
  bool IsStoryLevel() const { return LevelType::IsStory(_levelType); }
  bool IsChallengeLevel() const { return LevelType::IsChallenge(_levelType); }
  Task<> ShowInterstitialAdThenBackHome(std::string placement);

private:
  void OnCreated() override;
  Task<> Initialize(ViewArgs args) override;

  void SetDefault();
  Task<> SetupUI();
  Task<> SetupForClassic(std::shared_ptr<const LevelData> levels);
  void SetupUIForChallenge(const LevelData* levels);
  void LabelContinue(const LevelData* levels);

  // Nothing when the table has no such level.
  std::optional<int> NextStoryLevel(const LevelData* levels) const;
  std::optional<int> NextChallengeLevel(const LevelData* levels) const;

  Task<> OnClickContinue();
  Task<> OnClickContinueChallenge();
  void OnClickClose();

  Node* _rewardObj = nullptr;
  Node* _textCompletedLevelObj = nullptr;
  Node* _textUnlockedNewObj = nullptr;
  // The picture's frame, and what stands in its place when there is no map to show.
  Node* _newLevel = nullptr;
  Node* _trophy = nullptr;
  Image* _imgNewLevel = nullptr;
  VerticalLayoutGroup* _verticalContentGroup = nullptr;
  Button* _btnPlay = nullptr;
  Button* _btnPlayChallenge = nullptr;
  Button* _btnClose = nullptr;

  int _levelType = 0;
  // The furthest story level, which a story win may just have raised.
  int _levelId = 0;
  int _abLevelId = 0;
};

}  // namespace magpie
