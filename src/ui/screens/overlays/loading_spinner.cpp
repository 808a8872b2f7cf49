/*
 * Turns the node by a relative -360 degrees every half second, at an even speed so that the rounds
 * join smoothly, from OnEnable until OnDisable kills the tween.
 */
#include "ui/screens/overlays/loading_spinner.h"

#include "engine/scene/node_tweens.h"

namespace magpie {
namespace {

constexpr float CLOCKWISE_TURN = -360;
constexpr float TURN_SECONDS = 0.5f;

}  // namespace

void LoadingSpinner::OnEnable() {
  _loadingTween = DoLocalRotate(GetNode(), CLOCKWISE_TURN, TURN_SECONDS)
                      .SetRelative()
                      .SetEase(Ease::Linear)
                      .SetLoops(Tween::FOREVER);
}

}  // namespace magpie
