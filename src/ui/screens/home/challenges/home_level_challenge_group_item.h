// The pooled card of one challenge group: its picture and name, how far the player has come, a button for the
// list of its levels and one that spends energy on the current level.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "player_state/tables/level_challenge_group_data.h"

namespace magpie {

class Button;
class Image;
class Text;

class HomeLevelChallengeGroupItem final : public Component {
public:
  // Also creates or corrects the player's record of the group.
  Task<> Initialize(LevelChallengeGroupData::Entry groupEntry);

private:
  void OnCreated() override;
  void ShowProgress();
  void OnClickSelect() const;
  void OnClickPlay() const;

  Image* _icon = nullptr;
  Text* _txtProgress = nullptr;
  Text* _txtName = nullptr;
  Text* _txtPlay = nullptr;
  Button* _btnSelect = nullptr;
  Button* _btnPlay = nullptr;
  int _playerLevelId = 0;
  LevelChallengeGroupData::Entry _entry;
};

}  // namespace magpie
