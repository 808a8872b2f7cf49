#include "gameplay/objects/highlight_object_animation.h"

#include "engine/scene/node_tweens.h"

namespace magpie {
namespace {

constexpr float GROWTH = 0.2f;
constexpr float GROW_SECONDS = 0.5f;

}  // namespace

void HighlightObjectAnimation::OnEnable() {
  _restScale = GetNode().LocalScale();
  _tween = DoScale(GetNode(), GROWTH, GROW_SECONDS).SetRelative().SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

void HighlightObjectAnimation::OnDisable() {
  std::exchange(_tween, {}).Kill();
  // Otherwise a mark that is shown again and again would grow without end.
  GetNode().SetLocalScale(_restScale);
}

}  // namespace magpie
