// The count of found targets, with a ring or a bar that fills as it rises.
#pragma once

#include <string_view>

#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "engine/scene/component.h"

namespace magpie {

class Image;
class Text;

class GameplayProgressView final : public Component {
public:
  // The progress runs from 0 to 1. It takes the place of a fill animation that is under way.
  void UpdateUI(float progress, std::string_view text);
  // The text over an empty fill.
  void SetupAnimation(std::string_view text) { UpdateUI(0, text); }
  // Takes as many seconds as the progress is large.
  Task<> PlayAnimationProgress(float progress);

private:
  void OnCreated() override;

  Image* _filler = nullptr;
  Text* _textProgress = nullptr;
  Tween _filling;
};

}  // namespace magpie
