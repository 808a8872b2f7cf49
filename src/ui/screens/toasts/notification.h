// The pooled view of one toast. It fades in, stays, rises as it fades out, and returns itself to the pool.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace magpie {

class CanvasGroup;
class Text;

class Notification : public Component {
public:
  static constexpr float DURATION_FADE_IN = 0.2f;

  // The duration is the seconds between fading in and leaving.
  void Show(std::string_view content, float duration);

private:
  void OnCreated() override;

  Text* _text = nullptr;
  CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace magpie
