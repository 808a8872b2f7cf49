// A pooled cover of cloud, made of the sprite renderers below it.
#pragma once

#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace magpie {

class SpriteRenderer;

class Fog : public Component {
public:
  // Shows the whole piece, also one that was fading.
  void Active();
  // Fades its sprites one after the other, a frame apart, and hides it.
  void Deactive() { FadeOut().Forget(); }
  void DeactiveImmediate() { SetActive(false); }

private:
  void OnCreated() override;
  void OnDisable() override { _fade.Cancel(); }
  Task<> FadeOut();

  std::vector<SpriteRenderer*> _spriteRenderers;
  CancellationSource _fade;
};

}  // namespace magpie
