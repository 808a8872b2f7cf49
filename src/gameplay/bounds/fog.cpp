/*
 * Shows and fades a fog piece, using one cancellation source to stop a fade that has been
 * overtaken.
 */
#include "gameplay/bounds/fog.h"

#include "engine/scene/node_tweens.h"
#include "engine/scene/sprite_renderer.h"

namespace magpie {
namespace {

constexpr float FADE_SECONDS = 0.15f;

}  // namespace

void Fog::Active() {
  // Both steps are needed: cancelling stops the loop in FadeOut, and killing the tweens stops
  // fades already begun, which would pull the alpha down again.
  _fade.Cancel();
  for (SpriteRenderer* sprite : _spriteRenderers) {
    Tween::KillAll(*sprite);
    sprite->SetColor(sprite->GetColor().WithAlpha(1));
  }
  SetActive(true);
}

void Fog::OnCreated() {
  _spriteRenderers = GetNode().GetComponentsInChildren<SpriteRenderer>();
}

Task<> Fog::FadeOut() {
  if (!IsActiveAndEnabled()) co_return;
  const CancellationToken token = _fade.Token();
  for (SpriteRenderer* sprite : _spriteRenderers) {
    DoFade(*sprite, 0, FADE_SECONDS);
    co_await DelayFrame(1, token);
  }
  SetActive(false);
}

}  // namespace magpie
