/*
 * Keeps the state that both booster dialogs share and moves it between them. ReadArguments fills
 * the four fields by position, and the other methods read them, so it has to run first.
 */
#include "ui/dialogs/boosters/booster_dialog.h"

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "foundation/localization/localization_utils.h"
#include "gameplay/level/level_manager.h"
#include "ui/screens/root/sprite_utils.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

void BoosterDialog::ReadArguments(const ViewArgs& args) {
  boosterType = args.GetOr(0, BoosterType::NONE);
  boosterEntry = args.GetOr<const BoosterData::Entry*>(1, nullptr);
  levelId = args.GetOr(2, ABSENT);
  areaStage = args.GetOr(3, ABSENT);
}

Task<> BoosterDialog::SwapFor(const char* key) {
  // The order must match the indexes in ReadArguments, because the dialog that opens next reads
  // these values by position.
  return UIExtension::PopThenPushModal({key}, *this, {boosterType, boosterEntry, levelId, areaStage});
}

Task<> BoosterDialog::Leave() {
  if (boosterType == BoosterType::MORE_TIME)
    return UIExtension::PopThenPushModal({ConstantUI::MODAL_TIME_UP}, *this);
  Levels().ChangeState(GameState::PLAY);
  return UIExtension::CloseModal(*this);
}

bool BoosterDialog::HasItem() const {
  // Compares by enum order, so a value declared between FIND and MAGNET counts as an item too.
  return boosterType >= BoosterType::FIND && boosterType <= BoosterType::MAGNET;
}

void BoosterDialog::ShowInfo(Text& name, Text& description) const {
  if (boosterType == BoosterType::NONE) return;
  // The lambda copies the type, so the bound text doesn't depend on this dialog's field.
  name.Bind([type = boosterType] { return LocalizationUtils::GetBoosterName(type); });
  description.Bind([type = boosterType] { return LocalizationUtils::GetBoosterDescription(type); });
}

Task<> BoosterDialog::ShowIcon(Image* icon, Vec2 box) const {
  UIExtension::FitViewPort(*icon, co_await SpriteUtils::GetBoosterSprite(boosterType), box);
}

}  // namespace magpie
