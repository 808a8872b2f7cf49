// The face of the level's clock.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace magpie {

class Image;
class Text;

class GameplayTimeView final : public Component {
public:
  void UpdateText(std::string_view text);
  // The share of the dial that is coloured, from 0 to 1.
  void UpdateFiller(float amount);

private:
  void OnCreated() override;

  Text* _textTime = nullptr;
  Image* _filler = nullptr;
};

}  // namespace magpie
