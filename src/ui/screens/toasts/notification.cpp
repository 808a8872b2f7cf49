/*
 * Plays a toast's whole life from a single call to Show, which first resets what the last use left
 * on the pooled view. With a duration of 1 it fades in until 0.2 seconds, stands until 1.2, is
 * invisible and returned at 1.6, and would end its rise at 1.7.
 */
#include "ui/screens/toasts/notification.h"

#include "engine/scene/node_tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widgets/text.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/pools/pool_manager.h"
#include "ui/screens/root/constant_ui.h"

namespace magpie {
namespace {

constexpr float RISE_HEIGHT = 100;
constexpr float RISE_SECONDS = 0.5f;
constexpr float FADE_OUT_SECONDS = 0.4f;

}  // namespace

void Notification::Show(std::string_view content, float duration) {
  // The view is back in the pool a moment before its rise has ended.
  Tween::KillAll(GetNode());
  _text->SetText(content);
  _canvasGroup->SetAlpha(0);
  DoFade(*_canvasGroup, 1, DURATION_FADE_IN);
  GetNode().SetLocalPosition(Vec2(0));
  GetNode().SetLocalScale(1);
  SetActive(true);

  Tween::Sequence()
      .Append(DoLocalMoveY(GetNode(), RISE_HEIGHT, RISE_SECONDS).SetDelay(duration + DURATION_FADE_IN))
      .Join(DoFade(*_canvasGroup, 0, FADE_OUT_SECONDS).OnComplete([this] {
        // The key has to be the one that the toast was rented under in RentAndShow.
        SingleBehaviour::Of<PoolManager>().Return(ConstantUI::NOTIFICATION, GetNode());
      }));
}

void Notification::OnCreated() {
  _text = Find<Text>("text");
  _canvasGroup = &GetNode().RequireComponent<CanvasGroup>();
}

}  // namespace magpie
