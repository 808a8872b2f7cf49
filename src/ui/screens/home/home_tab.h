// One of the home screen's pages. They lie side by side in the order of their indices, each as wide as the
// screen; one is shown, and the others wait inactive on either side.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace magpie {

class ButtonTab;
class RectTransform;

class HomeTab : public Component {
public:
  static constexpr float MOVE_TIME = 0.35f;  // Seconds.

  // Called once for each opening of the screen, whether or not the tab is shown.
  virtual Task<> Initialize() = 0;
  // The screen is going: give back what was rented.
  virtual Task<> Disable() = 0;
  // The tab begins to slide in.
  virtual Task<> OnShow() { return {}; }
  // The tab has slid out.
  virtual Task<> OnHide() { return {}; }

  // Gives the tab its place among the others and its button of the bottom bar, before all else.
  void Attach(int tabIndex, ButtonTab& button);

  // Puts the tab where it belongs while that one is shown, without sliding.
  void SetupUI(int showingIndex);
  // Sets only the look of the tab's button.
  void UpdateUI(int showingIndex);
  // A side counts tabs: the old index less the new one for the tab that comes, the reverse for the one that
  // goes.
  Task<> DoMoveIn(int fromSide);
  Task<> DoMoveOut(int toSide);

protected:
  int index = 0;
  RectTransform* rectTransform = nullptr;
  Handle<ButtonTab> buttonTab;

private:
  // The anchored x that lies so many tab widths to the left.
  float LeftBy(int tabs) const;
};

}  // namespace magpie
