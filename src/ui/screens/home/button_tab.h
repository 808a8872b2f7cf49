// The look of one button of the home screen's bottom bar, which stands out while its tab is shown.
#pragma once

#include "engine/scene/component.h"

namespace magpie {

class Image;
class Text;

class ButtonTab final : public Component {
public:
  static constexpr const char* ACTIVE_COLOR = "#42A5F9";
  static constexpr const char* DEACTIVE_COLOR = "#8CBDE7";

  // Stores the index of the button's tab.
  void Initialize(int index) { _index = index; }
  void SetupUI(int showingIndex) { SetActive(showingIndex == _index); }
  // Changes only the look: unlike a component's SetActive, it never hides the button.
  void SetActive(bool active);

private:
  void OnCreated() override;

  Image* _imageDeactive = nullptr;
  Image* _imageActive = nullptr;
  Text* _textLabel = nullptr;
  int _index = 0;
};

}  // namespace magpie
