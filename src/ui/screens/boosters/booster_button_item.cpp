/*
 * Drives one booster button: its stock badge, its taps and its part in the tutorial. Initialize
 * loads the booster's table entry and creates the matching booster; until then _booster is null
 * and activation requests are ignored. A tap spends an item from stock or, with none left, opens
 * the mini shop, while messages can activate the same booster for money or for an ad.
 * Subscriptions last only while the button is enabled: OnDisable drops them and OnEnable makes
 * them again. In the tutorial the button is lifted onto a canvas of its own and put back
 * afterwards.
 */
#include "ui/screens/boosters/booster_button_item.h"

#include "engine/assets/attributes.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/loading/game_loader.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/messaging/game_messenger.h"
#include "foundation/utils/k_log.h"
#include "gameplay/boosters/booster_compass.h"
#include "gameplay/boosters/booster_find.h"
#include "gameplay/boosters/booster_magnet.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/objects/level_object.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "player_state/data_manager.h"
#include "player_state/tables/level_data.h"
#include "services/analytics/button_name.h"
#include "services/analytics/firebase_tracker.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/toasts/toast_utils.h"
#include "ui/widgets/text_money_shower.h"

namespace magpie {
namespace {

constexpr float BOUNCE_HEIGHT = 25;
constexpr float BOUNCE_SECONDS = 0.175f;
// An even number of passes, up and back twice, leaves the icon where it began after 0.7 seconds.
constexpr int BOUNCE_LOOPS = 4;

// What differs between boosters: the name to report, the item it uses up, and how to make it. A
// null `create` marks a type that has no booster.
struct BoosterKind {
  const char* buttonName;
  int itemType;
  std::shared_ptr<BaseBooster> (*create)();
};

// Gives the concrete boosters one function signature, so that KindOf can hold them as plain
// pointers.
template <class Booster>
std::shared_ptr<BaseBooster> Create() {
  return std::make_shared<Booster>();
}

BoosterKind KindOf(BoosterType type) {
  switch (type) {
    case BoosterType::FIND:
      return {ButtonName::FIND, ItemType::FIND, Create<BoosterFind>};
    case BoosterType::COMPASS:
      return {ButtonName::COMPASS, ItemType::COMPASS, Create<BoosterCompass>};
    case BoosterType::MAGNET:
      return {ButtonName::MAGNET, ItemType::MAGNET, Create<BoosterMagnet>};
    default:
      return {"", 0, nullptr};
  }
}

const char* ButtonCategoryOf(int levelType) {
  if (LevelType::IsEvent(levelType)) return ButtonName::CATEGORY_EVENT;
  if (LevelType::IsChallenge(levelType)) return ButtonName::CATEGORY_CHALLENGE;
  // Of the remaining types only classic has a category; the others report an empty one.
  return levelType == LevelType::CLASSIC ? ButtonName::CATEGORY_GAME_PLAY : "";
}

LevelManager& Level() {
  return SingleBehaviour::Of<LevelManager>();
}

}  // namespace

void BoosterButtonItem::Configure(const Attributes& attributes) {
  using enum BoosterType;
  // A missing "booster" attribute gives NONE, for which Initialize logs an error and creates
  // nothing.
  _boosterType =
      attributes.GetChoice("booster", {{"find", FIND}, {"compass", COMPASS}, {"magnet", MAGNET}}, NONE);
}

void BoosterButtonItem::OnCreated() {
  _button = &GetNode().RequireComponent<Button>();
  _iconAdd = Find("iconAdd");
  _iconNumber = Find("iconNumber");
  _centerPivot = Find("centerPivot");
  // The shower and the text below are two components of the same node, which matters when the
  // tutorial replaces the number.
  _moneyShower = Find<TextMoneyShower>("textNumber");
  _textNumber = Find<Text>("textNumber");
  _rectIcon = Find<RectTransform>("rectIcon");
  _bounce = DoAnchorPosY(*_rectIcon, BOUNCE_HEIGHT, BOUNCE_SECONDS)
                .SetRelative()
                .SetLoops(BOUNCE_LOOPS, LoopType::Yoyo);
  _bounce.Kill();
}

void BoosterButtonItem::OnEnable() {
  InitListener();
  // The stock may have changed while the button was hidden.
  if (_booster) UpdateUI();
}

void BoosterButtonItem::OnDisable() {
  // The booster is disposed but kept, and InitListener initializes the same object again when the
  // button comes back.
  if (_booster) _booster->Dispose();
  _onActiveBoosterByMoney.Dispose();
  _onActiveBoosterByAds.Dispose();
  _onUpdateItem.Dispose();
}

Task<> BoosterButtonItem::Initialize() {
  const auto table = co_await GameLoader::Load<BoosterData>();
  // The button can be destroyed while the table loads, and its members must not be touched then.
  if (IsDestroyed()) co_return;
  const BoosterKind kind = KindOf(_boosterType);
  _boosterEntry = table ? table->GetBoosterEntry(static_cast<int>(_boosterType)) : nullptr;
  if (!_boosterEntry || !kind.create) {
    KLog::LogError("Not found booster entry of {0}", NameOf(_boosterType));
    co_return;
  }

  // Set only after the entry was found, so code that has checked _booster may use _boosterEntry
  // without a check of its own.
  _booster = kind.create();
  _itemType = kind.itemType;
  _moneyShower->SetResourceTypeToTrack(ResourceType::ITEM, _itemType);
  // OnEnable may have run before the booster existed, in which case it has not been initialized
  // yet.
  InitListener();
  UpdateUI();
}

void BoosterButtonItem::InitListener() {
  // Skipped while the table is still loading; Initialize comes back here once there is a booster.
  if (_booster) _booster->Initialize(_boosterType);
  _onActiveBoosterByMoney = GameMessenger::Scope<MessageType::ActiveBoosterByMoney>().Subscribe(
      [this](BoosterType type) { return ActiveBoosterByMoney(type); });
  _onActiveBoosterByAds = GameMessenger::Scope<MessageType::ActiveBoosterByAds>().Subscribe(
      [this](BoosterType type) { return ActiveBoosterByAds(type); });
  _onUpdateItem = GameMessenger::Scope<MessageType::UpdateItem>().Subscribe(
      [this](int itemType) { OnItemUpdated(itemType); });
  UIExtension::AddListener(_button, [this] { OnClick().Forget(); });
}

void BoosterButtonItem::UpdateUI() {
  // In the tutorial the badge shows even with an empty stock, since it then carries the "Free"
  // label.
  const bool showsBadge = _isTutorial || IsEnoughItem();
  _iconNumber->SetActive(showsBadge);
  _iconAdd->SetActive(!showsBadge);
}

bool BoosterButtonItem::IsEnoughItem() const {
  return Singleton::Of<DataManager>().IsEnoughItem(_itemType, 1);
}

void BoosterButtonItem::OnItemUpdated(int itemType) {
  // The message tells of changes to other items as well.
  if (itemType == _itemType) UpdateUI();
}

Task<> BoosterButtonItem::OnClick() {
  if (!_booster) co_return;
  // While boosters are blocked a tap starts nothing and is not reported. If an object is being
  // found, the view goes to it instead.
  if (BaseBooster::IsBlocked()) {
    const Handle<LevelObject> target = BaseBooster::FindingObject();
    if (target) co_await target->Focus(BoosterFind::GLIDE_SECONDS, true);
    co_return;
  }

  SendEvent();
  // The tap ends the tutorial state before the booster starts. The second argument has no effect
  // when the first is false.
  if (_isTutorial) SetupForTutorial(false, true);
  if (IsEnoughItem()) {
    co_await ActiveBoosterByItem();
  } else {
    co_await UIExtension::OpenModal({ConstantUI::MODAL_MINI_SHOP},
                                    {_boosterType, _boosterEntry, Level().LvlId, Level().AreaId});
  }
}

Task<> BoosterButtonItem::ActiveBoosterByItem() {
  GameMessenger::Publish<MessageType::TutorialCompletedStep>(TutorialManager::BOOSTER_STEP);
  // The item is taken only after the booster has started, so a booster that finds nothing on the
  // map costs nothing. The tutorial step above counts as done either way.
  if (!co_await _booster->ActiveBooster()) {
    ToastUtils::Show("Not found item on map", ToastUtils::DURATION_MEDIUM);
    co_return;
  }

  GameMessenger::Publish<MessageType::ActiveBooster>(_boosterType);
  auto& data = Singleton::Of<DataManager>();
  data.SubItem(_itemType, 1);
  const std::string source = GetSource();
  data.OnSpendReward(Resource::Item(_itemType, 1), source, co_await GetSourceIdSpendItem());
}

Task<> BoosterButtonItem::ActiveBoosterByMoney(BoosterType boosterType) {
  // Buttons of other booster types can receive the same message, so each answers only for its own.
  if (boosterType != _boosterType || !_booster) co_return;
  auto& data = Singleton::Of<DataManager>();
  const Resource& cost = _boosterEntry->cost;
  // The balance is checked before activation but charged after it succeeds, so a failed start is
  // free.
  if (!data.IsEnoughMoney(cost.resourceId, cost.resourceNumber)) {
    KLog::LogError("Not enough money to active booster");
    co_return;
  }
  if (co_await _booster->ActiveBooster()) data.SubMoney(cost.resourceId, cost.resourceNumber);
}

Task<> BoosterButtonItem::ActiveBoosterByAds(BoosterType boosterType) {
  // No item or money is taken on this path.
  if (boosterType == _boosterType && _booster) co_await _booster->ActiveBooster();
}

void BoosterButtonItem::SendEvent() const {
  FirebaseTracker::LogButton(ButtonCategoryOf(Level().LvlType), KindOf(_boosterType).buttonName,
                             Level().GetButtonTrackingId());
}

std::string BoosterButtonItem::GetSource() {
  if (LevelType::IsEvent(Level().LvlType)) return "event";
  return LevelType::IsChallenge(Level().LvlType) ? "challenge" : "gameplay";
}

// Builds the id from the level, the mode unless it is classic, and the targets found so far.
// Classic level 12 with 7 found gives "12_7"; if the table lacks the level, it stays "12".
Task<std::string> BoosterButtonItem::GetSourceIdSpendItem() {
  const auto levels = co_await GameLoader::Load<LevelData>();
  const LevelManager& level = Level();
  std::string id = std::to_string(level.LvlId);
  if (level.LvlType > LevelType::CLASSIC) id += "_" + LocalizationUtils::GetTrackingModeName(level.LvlType);
  if (levels && levels->GetLevel(level.LvlType, level.LvlId, level.ABLvlId)) {
    id += "_" + std::to_string(level.GetFoundTargetNumber());
  }
  co_return id;
}

Tween BoosterButtonItem::PlayAnimation() const {
  _bounce.Restart();
  return _bounce;
}

// Putting back a button that is not lifted does nothing, so this may be called with false at any
// time.
void BoosterButtonItem::SetupForTutorial(bool isActive, bool isEnableRaycaster) {
  if (isActive) {
    LiftForTutorial(isEnableRaycaster);
  } else if (_isTutorial) {
    ReturnFromTutorial();
  }
}

void BoosterButtonItem::LiftForTutorial(bool isEnableRaycaster) {
  // Lifting may be repeated: the components are added the first time only, while later calls
  // announce the position again and update whether the button takes taps.
  if (!std::exchange(_isTutorial, true)) {
    // Switched off so that the stock count does not compete with the "Free" text on the same node.
    _moneyShower->SetEnabled(false);
    _textNumber->SetKey(LocalizationConstant::TABLE_COMMON, "Free");
    UpdateUI();
    _tutorialCanvas = GetNode().AddComponent<Canvas>(SortingLayer::UI, TutorialManager::LIFTED_SORTING_ORDER);
    _tutorialGraphicRaycaster = GetNode().AddComponent<GraphicRaycaster>();
    _canvasGroup = GetNode().AddComponent<CanvasGroup>();
    // Keeps a group further up from disabling or fading the lifted button.
    _canvasGroup->SetIgnoreParentGroups(true);
  }
  GameMessenger::Publish<MessageType::TutorialShowBoosterButton>(_centerPivot->Position());
  if (!_canvasGroup) return;
  // With false the button is still shown lifted but cannot be tapped.
  _canvasGroup->SetInteractable(isEnableRaycaster);
  _canvasGroup->SetBlocksRaycasts(isEnableRaycaster);
}

void BoosterButtonItem::ReturnFromTutorial() {
  // Cleared first, because UpdateUI below reads it to go back to the real stock.
  _isTutorial = false;
  // The raycaster goes before the canvas it was added with. The handles are checked, as a
  // component may already be gone.
  for (const Handle<Component>& added :
       {_tutorialGraphicRaycaster, _tutorialCanvas, Handle<Component>(_canvasGroup)}) {
    if (added) added->Destroy();
  }
  _moneyShower->SetEnabled(true);
  UpdateUI();
}

}  // namespace magpie
