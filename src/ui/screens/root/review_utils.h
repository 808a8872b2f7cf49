// The gate in front of the rating dialog.
#pragma once

namespace magpie {

class ReviewUtils {
public:
  // True until the player has given a rating.
  static bool CanRating();
  // Opens the dialog if the player may still rate.
  static void OpenModalRating();
};

}  // namespace magpie
