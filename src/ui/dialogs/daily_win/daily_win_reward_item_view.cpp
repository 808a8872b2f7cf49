/*
 * Switches a chest between its open and closed images and plays its reward: the whole node moves
 * up, the lid opens, and then the amount rises and grows.
 */
#include "ui/dialogs/daily_win/daily_win_reward_item_view.h"

#include "engine/core/tween.h"
#include "engine/scene/node_tweens.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

namespace magpie {
namespace {

constexpr Vec2 RAISED_POSITION{0, 450};
constexpr float RISE_SECONDS = 0.75f;
constexpr Vec2 REWARD_START{25, 50};
constexpr float REWARD_END_Y = 125;
constexpr float REWARD_SECONDS = 0.5f;

}  // namespace

void DailyWinRewardItemView::OnCreated() {
  _imageClose = Find<Image>("imageClose");
  _imageOpen = Find<Image>("imageOpen");
  _rectReward = Find("rectReward");
  _textReward = Find<Text>("textChestReward");
}

void DailyWinRewardItemView::ShowLid(bool isOpen) {
  // Both images are set from one flag, so they never show together.
  _imageOpen->SetActive(isOpen);
  _imageClose->SetActive(!isOpen);
}

Task<> DailyWinRewardItemView::ShowReward(Resource reward) {
  _textReward->SetNumber(reward.resourceNumber);
  // Scale 0 keeps the amount out of sight while the chest rises.
  _rectReward->SetLocalScale(0);
  _rectReward->SetLocalPosition(REWARD_START);
  co_await DoLocalMove(GetNode(), RAISED_POSITION, RISE_SECONDS);
  SetOpen();
  // Join runs the scaling beside the move, so this part takes 0.5 seconds and the whole animation
  // about 1.25.
  co_await Tween::Sequence()
      .Append(DoLocalMoveY(*_rectReward, REWARD_END_Y, REWARD_SECONDS))
      .Join(DoScale(*_rectReward, 1.0f, REWARD_SECONDS));
}

}  // namespace magpie
