/*
 * Turns each choice of the dialog into a change of the level. Coins and the advert meet in
 * AddTime, which closes the dialog and then adds the seconds, while home and replay also wait for
 * the close before they move on. The shop takes the dialog's place, and is reached from its own
 * button or from a purchase the player cannot afford.
 */
#include "ui/dialogs/level_flow/modal_time_up.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "foundation/constants/booster_type.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/singleton.h"
#include "foundation/localization/localization_utils.h"
#include "gameplay/level/level_manager.h"
#include "player_state/data_manager.h"
#include "services/ads/ads_placement.h"
#include "ui/dialogs/common/reward_advert.h"
#include "ui/dialogs/level_flow/level_restart.h"
#include "ui/screens/home/challenges/challenge_entry.h"
#include "ui/screens/root/ui_extension.h"
#include "ui/widgets/text_money_shower.h"

namespace magpie {
namespace {

constexpr int EXTRA_SECONDS = 30;
constexpr int PRICE_IN_COINS = 40;

}  // namespace

void ModalTimeUp::OnCreated() {
  _moneyShower = Find<TextMoneyShower>("moneyShower");
  _btnClose = Find<Button>("btnClose");
  _btnResource = Find<Button>("btnResource");
  _btnBuy = Find<Button>("btnBuy");
  _btnAds = Find<Button>("btnAds");
  _btnReplay = Find<Button>("btnReplay");
}

Task<> ModalTimeUp::Initialize(ViewArgs /*args*/) {
  _moneyShower->SetResourceTypeToTrack(ResourceType::MONEY, MoneyType::COIN);
  Find<Text>("textPrice")->SetNumber(PRICE_IN_COINS);
  Find<Text>("textEnergy")->SetNumber(ChallengeEntry::ENERGY_COST);
  // The energy cost is shown for challenge levels only.
  Find("energyCost")->SetActive(LevelType::IsChallenge(Levels().LvlType));
  UIExtension::AddListener(_btnClose, [this] { OnClickClose().Forget(); });
  UIExtension::AddListener(_btnResource, [this] { OpenMiniShop(); });
  UIExtension::AddListener(_btnBuy, [this] { OnClickBuy(); });
  UIExtension::AddListener(_btnAds, [this] { OnClickAds(); });
  UIExtension::AddListener(_btnReplay, [this] { OnClickReplay().Forget(); });
  return {};
}

Task<> ModalTimeUp::OnClickClose() {
  co_await UIExtension::CloseModal(*this);
  co_await Levels().GotoHome();
}

void ModalTimeUp::OpenMiniShop() {
  UIExtension::PopThenPushModal({ConstantUI::MODAL_MINI_SHOP}, *this, {BoosterType::MORE_TIME}).Forget();
}

void ModalTimeUp::OnClickBuy() {
  // AddTime starts the close, so this check keeps a second press from taking the coins again.
  if (IsLeaving()) return;
  auto& data = Singleton::Of<DataManager>();
  // With 10 coins against a price of 40, nothing is taken and the shop opens instead.
  if (!data.IsEnoughMoney(MoneyType::COIN, PRICE_IN_COINS)) {
    OpenMiniShop();
    return;
  }
  data.SubMoney(MoneyType::COIN, PRICE_IN_COINS);
  data.OnSpendReward({ResourceType::MONEY, MoneyType::COIN, PRICE_IN_COINS},
                     LocalizationUtils::GetTrackingModeName(Levels().LvlType), {});
  AddTime().Forget();
}

void ModalTimeUp::OnClickAds() {
  // The dialog is not closed here but in the callback, so until that runs the player can still
  // choose something else.
  RewardAdvert::Show(AdsPlacement::ADD_TIME_UP, *this, [this] { AddTime().Forget(); });
}

Task<> ModalTimeUp::AddTime() {
  co_await UIExtension::CloseModal(*this);
  Levels().AddTime(EXTRA_SECONDS);
}

Task<> ModalTimeUp::OnClickReplay() {
  // The price is checked before the advert and the close, so a refused replay leaves the dialog as
  // it was.
  if (IsLeaving() || !LevelRestart::CheckPrice()) co_return;
  Levels().ShowInterstitialAds(AdsPlacement::REPLAY);
  co_await UIExtension::CloseModal(*this);
  LevelRestart::PayAndPlay();
}

}  // namespace magpie
