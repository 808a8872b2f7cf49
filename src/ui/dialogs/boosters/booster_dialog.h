// The two dialogs that sell a booster in the middle of a level, and swap for each other: what they are opened
// with, and the way back from them.
//
// Arguments: the BoosterType; its row, a const BoosterData::Entry*; the level id; the area or stage. All but
// the first may be absent.
#pragma once

#include "foundation/constants/booster_type.h"
#include "player_state/tables/booster_data.h"
#include "ui/dialogs/common/level_modal.h"

namespace magpie {

class Image;
class Text;

class BoosterDialog : public LevelModal {
protected:
  void ReadArguments(const ViewArgs& args);
  // Hands the same arguments on to the other dialog.
  Task<> SwapFor(const char* key);
  // Lets the level play on, and closes. More time is only ever asked for by the time-up dialog, which comes
  // back instead: its level has no clock to play by.
  Task<> Leave();

  // Whether the booster is a thing that the wallet can hold.
  bool HasItem() const;
  // Without a booster the texts stay empty.
  void ShowInfo(Text& name, Text& description) const;
  Task<> ShowIcon(Image* icon, Vec2 box) const;

  BoosterType boosterType = BoosterType::NONE;
  const BoosterData::Entry* boosterEntry = nullptr;
  int levelId = ABSENT;
  int areaStage = ABSENT;

private:
  static constexpr int ABSENT = -1;
};

}  // namespace magpie
