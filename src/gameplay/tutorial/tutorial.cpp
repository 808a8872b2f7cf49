/*
 * Places an arrow at one of two positions read by Configure: None hides it, Screw takes the first,
 * and any other target takes the board hole.
 */
#include "gameplay/tutorial/tutorial.h"

#include "engine/assets/attributes.h"

namespace magpie {

void Tutorial::Configure(const Attributes& attributes) {
  _screwPosition = attributes.GetVec2("screw");
  _boardHolePosition = attributes.GetVec2("boardHole");
}

void Tutorial::UpdateState(TargetTutorial target) {
  _arrow->SetActive(target != TargetTutorial::None);
  if (target == TargetTutorial::None) return;
  _arrow->SetLocalPosition(target == TargetTutorial::Screw ? _screwPosition : _boardHolePosition);
}

}  // namespace magpie
