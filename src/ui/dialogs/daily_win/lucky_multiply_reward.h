// An arrow that swings over a bar of multipliers. The player stops it, either to watch an advert for the
// reward times the factor under the arrow, or to take the plain reward. One of the two is paid, once. After
// an advert that gave nothing the arrow stays where it is and both buttons still work.
//
// Attributes: minAnchorPosition, maxAnchorPosition (the arrow's ends, from the centre of the bar).
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/tween.h"
#include "engine/scene/component.h"
#include "player_state/wallet/resource.h"

namespace magpie {

class Button;
class RectTransform;
class Text;

class LuckyMultiplyReward final : public Component {
public:
  // `onStop` is called when the reward has been paid.
  void Setup(const Resource& reward, std::function<void()> onStop);
  void StartRun();
  void StopRun();
  void OnRun();
  // A limit between two zones belongs to the left one. Beyond the bar the factor is 1.
  int GetFactor(float posX) const;
  // 0 until the reward is paid.
  int PaidNumber() const { return _paidNumber.value_or(0); }

private:
  struct FactorData {
    int factor = 1;
    float minX = 0;
    float maxX = 0;
  };

  void Configure(const Attributes& attributes) override;
  void OnCreated() override;
  void ShowFactor(int factor);
  void GetMultipleReward();
  void GetOriginReward();
  void Pay(const Resource& reward);

  float _minAnchorPosition = 0;
  float _maxAnchorPosition = 0;
  RectTransform* _rectArrow = nullptr;
  Text* _textReward = nullptr;
  Text* _textOriginReward = nullptr;
  Text* _textIconReward = nullptr;
  Button* _buttonAds = nullptr;
  Button* _buttonOrigin = nullptr;

  int _factor = 0;
  int _rewardNumber = 0;
  std::optional<int> _paidNumber;
  Resource _originReward;
  Resource _reward;
  std::vector<FactorData> _data;
  Tween _tween;
  std::function<void()> _onStop;
};

}  // namespace magpie
