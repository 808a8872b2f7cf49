/*
 * Reads the right to rate from the player's purchase data; OpenModalRating relies on
 * UIExtension::OpenRating, which calls CanRating itself.
 */
#include "ui/screens/root/review_utils.h"

#include "foundation/instances/singleton.h"
#include "player_state/data_manager.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

bool ReviewUtils::CanRating() {
  return Singleton::Of<DataManager>().Purchase.IsCanRate();
}

void ReviewUtils::OpenModalRating() {
  UIExtension::OpenRating().Forget();
}

}  // namespace magpie
