/*
 * Swings the arrow with an endless tween and, on its updates, turns the arrow's position into a
 * factor and a shown amount. Either button first stops the swing, which fixes the multiplied
 * reward. The plain reward is then paid at once, the multiplied one when the advert reports
 * success. Both ways meet in Pay, which accepts one payment per Setup.
 */
#include "ui/dialogs/daily_win/lucky_multiply_reward.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/assets/attributes.h"
#include "engine/scene/node_tweens.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/singleton.h"
#include "foundation/localization/localization_utils.h"
#include "player_state/data_manager.h"
#include "services/ads/ads_placement.h"
#include "ui/dialogs/common/reward_advert.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

// Time from one end to the centre, so a full pass takes 1.5 seconds.
constexpr float HALF_SWING_SECONDS = 0.75f;
constexpr float PAID_SCALE = 1.3f;
constexpr float PAID_SECONDS = 0.35f;

int StarsToday() {
  return Singleton::Of<DataManager>().Level.EventDailyData.StarNumber;
}

}  // namespace

void LuckyMultiplyReward::Configure(const Attributes& attributes) {
  _minAnchorPosition = attributes.GetFloat("minAnchorPosition");
  _maxAnchorPosition = attributes.GetFloat("maxAnchorPosition");
}

void LuckyMultiplyReward::OnCreated() {
  _rectArrow = Find<RectTransform>("rectArrow");
  _textReward = Find<Text>("textReward");
  _textOriginReward = Find<Text>("textOriginReward");
  _textIconReward = Find<Text>("textIconReward");
  _buttonAds = Find<Button>("buttonAds");
  _buttonOrigin = Find<Button>("buttonOrigin");
}

void LuckyMultiplyReward::Setup(const Resource& reward, std::function<void()> onStop) {
  _onStop = std::move(onStop);
  // The bar in the template is drawn to these.
  _data = {{5, -335, -255}, {8, -255, -155}, {9, -155, -55}, {10, -55, 55},
           {9, 55, 155},    {8, 155, 255},   {5, 255, 335}};
  UIExtension::AddListener(_buttonAds, [this] { GetMultipleReward(); });
  UIExtension::AddListener(_buttonOrigin, [this] { GetOriginReward(); });
  _reward = reward;
  _originReward = reward;
  // Forgets an earlier payment, or Pay would refuse the new reward.
  _paidNumber.reset();
  _textOriginReward->SetText(fmt::format("<u>{0}</u>", reward.resourceNumber));
  _textIconReward->SetNumber(reward.resourceNumber);
  StartRun();
}

void LuckyMultiplyReward::StartRun() {
  _tween.Kill();
  _rectArrow->SetAnchoredX(_minAnchorPosition);
  // Also sets the factor that OnRun compares with, so amount and arrow agree before the first
  // update.
  ShowFactor(GetFactor(_minAnchorPosition));
  // The arrow speeds up towards the centre and slows down towards the end; Yoyo then plays the
  // same path backwards.
  _tween =
      Tween::Sequence()
          .Append(DoAnchorPosX(*_rectArrow, 0, HALF_SWING_SECONDS).SetEase(Ease::InQuad))
          .Append(DoAnchorPosX(*_rectArrow, _maxAnchorPosition, HALF_SWING_SECONDS).SetEase(Ease::OutQuad))
          .SetLoops(Tween::FOREVER, LoopType::Yoyo)
          .OnUpdate([this] { OnRun(); });
}

void LuckyMultiplyReward::OnRun() {
  const int factor = GetFactor(_rectArrow->AnchoredPosition().x);
  // The text is rewritten only when the arrow enters a zone with another factor.
  if (factor != _factor) ShowFactor(factor);
}

void LuckyMultiplyReward::StopRun() {
  // The member is left empty, so a second stop, for example a new try after a failed advert, has
  // no running tween to end.
  std::exchange(_tween, {}).Kill();
  // Reads the resting position once more, so that the amount fixed below belongs to the place
  // where the arrow stopped.
  OnRun();
  _reward.resourceNumber = _rewardNumber;
}

int LuckyMultiplyReward::GetFactor(float posX) const {
  // The zones run from left to right and the first match wins: -255 lies in both of the first two
  // and gives 5, not 8.
  const auto zone = std::ranges::find_if(
      _data, [posX](const FactorData& data) { return data.minX <= posX && posX <= data.maxX; });
  return zone == _data.end() ? 1 : zone->factor;
}

void LuckyMultiplyReward::ShowFactor(int factor) {
  _factor = factor;
  // Multiplies the original number, never the last product: 50 coins show 400 in a zone of 8 and
  // then 450 in a zone of 9.
  _rewardNumber = factor * _originReward.resourceNumber;
  _textReward->SetNumber(_rewardNumber);
}

void LuckyMultiplyReward::GetMultipleReward() {
  // Once something has been paid, another advert could earn nothing.
  if (_paidNumber) return;
  StopRun();
  RewardAdvert::Show(AdsPlacement::GetPlacementEventDaily(StarsToday()), *this, [this] { Pay(_reward); });
}

void LuckyMultiplyReward::GetOriginReward() {
  StopRun();
  Pay(_originReward);
}

void LuckyMultiplyReward::Pay(const Resource& reward) {
  // An advert's result can arrive after the plain reward has been taken; the first payment wins.
  if (_paidNumber) return;
  // An optional tells a paid amount of 0 from no payment yet.
  _paidNumber = reward.resourceNumber;
  auto& data = Singleton::Of<DataManager>();
  data.AddReward(reward, true);
  data.OnEarnReward(reward, LocalizationUtils::GetTrackingModeName(LevelType::EVENT_DAILY),
                    std::to_string(StarsToday()));

  _textIconReward->SetNumber(reward.resourceNumber);
  DoScale(*Find("prize"), PAID_SCALE, PAID_SECONDS).SetEase(Ease::OutBack);
  if (_onStop) _onStop();
}

}  // namespace magpie
