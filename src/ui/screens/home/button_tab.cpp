/*
 * Switches a tab button between its two looks by swapping images and recolouring the label;
 * SetupUI chooses the look by comparing the button's stored index with the shown one.
 */
#include "ui/screens/home/button_tab.h"

#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

void ButtonTab::SetActive(bool active) {
  _imageDeactive->SetEnabled(!active);
  _imageActive->SetActive(active);
  _textLabel->SetColor(UIExtension::HexToColor(active ? ACTIVE_COLOR : DEACTIVE_COLOR));
}

void ButtonTab::OnCreated() {
  _imageDeactive = Find<Image>("imageDeactive");
  _imageActive = Find<Image>("imageActive");
  _textLabel = Find<Text>("textLabel");
}

}  // namespace magpie
