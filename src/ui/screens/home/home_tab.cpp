/*
 * Places and slides one page by its anchored x. Attach must run first, since the other methods use
 * the transform and button it stores.
 */
#include "ui/screens/home/home_tab.h"

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "ui/screens/home/button_tab.h"

namespace magpie {

void HomeTab::Attach(int tabIndex, ButtonTab& button) {
  index = tabIndex;
  rectTransform = &RectTransform::Of(GetNode());
  buttonTab = button;
}

void HomeTab::SetupUI(int showingIndex) {
  buttonTab->Initialize(index);
  SetActive(index == showingIndex);
  if (index == showingIndex) {
    rectTransform->SetAnchoredPosition(Vec2(0));
  } else {
    rectTransform->SetAnchoredX(LeftBy(index < showingIndex ? 1 : -1));
  }
  UpdateUI(showingIndex);
}

void HomeTab::UpdateUI(int showingIndex) {
  buttonTab->SetupUI(showingIndex);
}

Task<> HomeTab::DoMoveIn(int fromSide) {
  // Only the sign counts here: a tab coming from three places away still starts one width off,
  // while DoMoveOut travels the full count.
  rectTransform->SetAnchoredX(LeftBy(fromSide < 0 ? -1 : 1));
  SetActive(true);
  OnShow().Forget();
  co_await DoAnchorPosX(*rectTransform, 0, MOVE_TIME);
}

Task<> HomeTab::DoMoveOut(int toSide) {
  co_await DoAnchorPosX(*rectTransform, LeftBy(toSide), MOVE_TIME);
  OnHide().Forget();
  SetActive(false);
}

float HomeTab::LeftBy(int tabs) const {
  // With a centred pivot and a width of 1080, min.x is -540, so one tab gives -1080.
  return 2 * rectTransform->LocalRect().min.x * static_cast<float>(tabs);
}

}  // namespace magpie
