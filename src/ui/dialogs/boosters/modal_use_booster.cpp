/*
 * Sells one use of a booster in two ways that both end in Close: paying with money, or watching a
 * rewarded advert. Initialize reads the arguments, makes sure of the table row that holds the
 * price, and only then fills the texts and connects the buttons. The purchase finishes within the
 * click, while the advert reports back later through a callback that may outlive the dialog. The
 * pack button swaps to the mini shop with the same arguments.
 */
#include "ui/dialogs/boosters/modal_use_booster.h"

#include <fmt/core.h>

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/singleton.h"
#include "foundation/loading/game_loader.h"
#include "foundation/localization/localization_utils.h"
#include "foundation/utils/k_log.h"
#include "foundation/utils/level_extension.h"
#include "gameplay/level/level_manager.h"
#include "player_state/data_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_placement.h"
#include "services/ads/logic_code.h"
#include "services/analytics/earn_source.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/screens/toasts/toast_utils.h"
#include "ui/widgets/text_money_shower.h"

namespace magpie {
namespace {

Resource OneUseOf(BoosterType boosterType) {
  return Resource::Item(LevelExtension::ParseToItemType(boosterType), 1);
}

}  // namespace

// Builds the advert's placement name from the booster's base name and the kind of level being
// played. With a base of "b", classic level 12 in stage 3 gives "b_map_12_3"; challenge and event
// names carry the level type instead of the stage. An absent id or stage is written as -1, and
// other level types get the bare base.
std::string ModalUseBooster::GetPlacement() const {
  std::string base = AdsPlacement::GetPlacementByBoosterType(boosterType);
  const int levelType = Levels().LvlType;
  if (LevelType::IsChallenge(levelType))
    return fmt::format("{0}_challenge_{1}_{2}", base, levelType, levelId);
  if (levelType == LevelType::EVENT_BLACK_WHITE || levelType == LevelType::EVENT_DAILY) {
    return fmt::format("{0}_event_{1}_{2}", base, levelType, levelId);
  }
  if (levelType == LevelType::CLASSIC) return fmt::format("{0}_map_{1}_{2}", base, levelId, areaStage);
  return base;
}

void ModalUseBooster::OnCreated() {
  _buttonClose = Find<Button>("buttonClose");
  _buttonPack = Find<Button>("buttonPack");
  _buttonUseMoney = Find<Button>("buttonUseMoney");
  _buttonWatchAds = Find<Button>("buttonWatchAds");
  _iconBoosterUseAds = Find<Image>("iconBoosterUseAds");
  _iconBoosterUseMoney = Find<Image>("iconBoosterUseMoney");
  _textMoneyShower = Find<TextMoneyShower>("textMoneyShower");
  _textBoosterName = Find<Text>("textBoosterName");
  _textBoosterDescription = Find<Text>("textBoosterDescription");
  _textCostNumber = Find<Text>("textCostNumber");
}

Task<> ModalUseBooster::Initialize(ViewArgs args) {
  ReadArguments(args);
  _buttonWatchAds->SetActive(boosterType != BoosterType::COMPASS && boosterType != BoosterType::MAGNET);
  // Has to finish before SetupBoosterInfo, which shows a price only if the row is there.
  co_await GetBoosterEntry();
  SetupBoosterInfo();
  SetupBoosterIcon();
  UIExtension::AddListener(_buttonClose, [this] { Close().Forget(); });
  UIExtension::AddListener(_buttonPack, [this] { OpenMiniShop(); });
  UIExtension::AddListener(_buttonUseMoney, [this] { OnClickUseMoney(); });
  UIExtension::AddListener(_buttonWatchAds, [this] { OnClickWatchAds(); });
}

// A row handed over by the opener is used as it is, and the table is loaded only without one. If
// no row is found the dialog still opens, but no cost is set and the money button does nothing.
Task<> ModalUseBooster::GetBoosterEntry() {
  if (boosterEntry) co_return;
  const auto table = co_await GameLoader::Load<BoosterData>();
  if (table) boosterEntry = table->GetBoosterEntry(static_cast<int>(boosterType));
  if (!boosterEntry) KLog::LogError("Not found booster entry of {0}", NameOf(boosterType));
}

void ModalUseBooster::SetupBoosterIcon() {
  ShowIcon(_iconBoosterUseAds, s_viewport).Forget();
  ShowIcon(_iconBoosterUseMoney, s_viewport).Forget();
}

void ModalUseBooster::SetupBoosterInfo() {
  if (boosterEntry) {
    const Resource& cost = boosterEntry->cost;
    // The money display follows the currency of the price; for a cost of another type it keeps the
    // setting it had.
    if (cost.resourceType == ResourceType::MONEY)
      _textMoneyShower->SetResourceTypeToTrack(ResourceType::MONEY, cost.resourceId);
    _textCostNumber->SetNumber(cost.resourceNumber);
  }
  ShowInfo(*_textBoosterName, *_textBoosterDescription);
}

void ModalUseBooster::OpenMiniShop() {
  SwapFor(ConstantUI::MODAL_MINI_SHOP).Forget();
}

void ModalUseBooster::OnClickUseMoney() {
  // Once the dialog is leaving, a second tap must not charge again.
  if (!boosterEntry || IsLeaving()) return;
  // Checked before OneUseOf, which needs a booster that converts to an item type.
  if (!HasItem()) {
    ToastUtils::ShowComingSoon();
    return;
  }
  // Only the id and the amount come from the row; the type is fixed to MONEY.
  const Resource price{ResourceType::MONEY, boosterEntry->cost.resourceId, boosterEntry->cost.resourceNumber};
  DataManager& data = Singleton::Of<DataManager>();
  if (!data.IsEnoughMoney(price.resourceId, price.resourceNumber)) {
    ToastUtils::Show(LocalizationUtils::GetCommon("Not_enough_coin"));
    return;
  }

  const Resource item = OneUseOf(boosterType);
  // The item and the payment are booked in one go with no wait between them, after every check has
  // passed, so a refused purchase changes nothing.
  data.AddItem(item.resourceId, item.resourceNumber);
  data.SubMoney(price.resourceId, price.resourceNumber);
  data.OnEarnReward(item, EarnSource::GAMEPLAY, {});
  data.OnSpendReward(price, EarnSource::GAMEPLAY, {});
  Close().Forget();
}

void ModalUseBooster::OnClickWatchAds() {
  if (IsLeaving()) return;
  // An advert that was watched pays, even if the dialog has gone meanwhile.
  const auto onResult = [self = Handle(this), type = boosterType](int result) {
    // With another result nothing is granted, and the dialog stays open for a new choice.
    if (result != LogicCode::SUCCESS) return;
    const Resource item = OneUseOf(type);
    DataManager& data = Singleton::Of<DataManager>();
    data.AddItem(item.resourceId, item.resourceNumber);
    data.OnEarnReward(item, EarnSource::REWARDED_ADS, {});
    if (self) self->Close().Forget();
  };
  Singleton::Of<AdsManager>().ShowRewardedAds(GetPlacement(), onResult);
}

}  // namespace magpie
