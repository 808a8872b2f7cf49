// The button of one booster. It shows the player's stock of the booster's item, or a plus sign without any; a
// press spends an item on the booster, or else opens the mini shop. Nothing is paid for a booster that does
// not start.
//
// Attribute: booster="find|compass|magnet".
#pragma once

#include <memory>
#include <string>

#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "engine/scene/component.h"
#include "foundation/constants/booster_type.h"
#include "foundation/messaging/subscription.h"
#include "player_state/tables/booster_data.h"

namespace magpie {

class BaseBooster;
class Button;
class CanvasGroup;
class RectTransform;
class Text;
class TextMoneyShower;

class BoosterButtonItem final : public Component {
public:
  // Until this has ended, and for good if the booster has no row in the table, presses are ignored.
  Task<> Initialize();
  void InitListener();
  void UpdateUI();
  bool IsEnoughItem() const;
  void OnItemUpdated(int itemType);

  // While a booster works, a press only leads the camera back to the find booster's target.
  Task<> OnClick();
  Task<> ActiveBoosterByItem();
  // Both ignore another button's type.
  Task<> ActiveBoosterByMoney(BoosterType boosterType);
  Task<> ActiveBoosterByAds(BoosterType boosterType);

  // What analytics is told about a press, and about the item that it spends.
  void SendEvent() const;
  static std::string GetSource();
  static Task<std::string> GetSourceIdSpendItem();

  // Bounces the icon.
  Tween PlayAnimation() const;
  // Lifts the button above the tutorial's shade and out of the locked screen, or puts it back.
  void SetupForTutorial(bool isActive, bool isEnableRaycaster);

private:
  void Configure(const Attributes& attributes) override;
  void OnCreated() override;
  void OnEnable() override;
  void OnDisable() override;

  void LiftForTutorial(bool isEnableRaycaster);
  void ReturnFromTutorial();

  BoosterType _boosterType = BoosterType::NONE;
  Button* _button = nullptr;
  Node* _iconAdd = nullptr;
  Node* _iconNumber = nullptr;
  Node* _centerPivot = nullptr;
  TextMoneyShower* _moneyShower = nullptr;
  Text* _textNumber = nullptr;
  RectTransform* _rectIcon = nullptr;
  // Made once, since it plays in frames where nothing else happens.
  Tween _bounce;
  int _itemType = 0;
  bool _isTutorial = false;
  std::shared_ptr<BaseBooster> _booster;
  // A row of a table, which lasts as long as the application.
  const BoosterData::Entry* _boosterEntry = nullptr;
  ISubscription _onActiveBoosterByMoney;
  ISubscription _onActiveBoosterByAds;
  ISubscription _onUpdateItem;
  // Only while the button is lifted.
  Handle<Component> _tutorialCanvas;
  Handle<CanvasGroup> _canvasGroup;
  Handle<Component> _tutorialGraphicRaycaster;
};

}  // namespace magpie
