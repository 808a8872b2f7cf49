/*
 * Shows the picture and name of a level and sets up the StoryModeItemView children for it.
 * Initialize stores the two arguments and starts SetupUI, which waits for the sprite, then for the
 * level table, and passes both numbers on to each item.
 */
#include "ui/dialogs/story/modal_story_mode.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "foundation/constants/level_type.h"
#include "foundation/localization/localization_utils.h"
#include "player_state/require_table.h"
#include "player_state/tables/level_data.h"
#include "ui/dialogs/story/story_mode_item_view.h"
#include "ui/screens/root/sprite_utils.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

void ModalStoryMode::OnCreated() {
  _imageLevel = Find<Image>("imageLevel");
  _textLevelName = Find<Text>("textLevelName");
  _buttonClose = Find<Button>("buttonClose");
  _storyModes = GetNode().GetComponentsInChildren<StoryModeItemView>();
}

Task<> ModalStoryMode::Initialize(ViewArgs args) {
  // A missing argument reads as 0. Both fields must be set before SetupUI starts, since it reads
  // _levelId straight away.
  _levelId = args.GetOr(0, 0);
  _level = args.GetOr(1, 0);
  // Left to run by itself, so the close button is wired without waiting for the sprite or the
  // table.
  SetupUI().Forget();
  UIExtension::AddListener(_buttonClose, [this] { UIExtension::CloseModal(*this).Forget(); });
  return {};
}

Task<> ModalStoryMode::SetupUI() {
  _imageLevel->SetSprite(co_await SpriteUtils::GetHomeLevelSprite(_levelId, LevelType::CLASSIC));
  _textLevelName->Bind([this] { return LocalizationUtils::GetLevelName(_levelId, LevelType::CLASSIC); });
  const auto levels = co_await RequireTable<LevelData>();
  for (StoryModeItemView* item : _storyModes) item->SetupUI(_levelId, _level, *levels, *this);
}

}  // namespace magpie
