/*
 * Runs the home screen and its tabs. OnCreated must come first, as it fills the tab array that the
 * other methods use. Initialize picks the opening tab from the level type it is given, prepares
 * the tabs one after another and only then wires the buttons. From there OpenTab handles each
 * change of tab, while a message about a claimed purchase may open the reward dialog or hide the
 * remove-ads button.
 */
#include "ui/screens/home/screen_home_menu.h"

#include "engine/ui/navigation/modal_container.h"
#include "engine/ui/widgets/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/constant_audio.h"
#include "foundation/constants/level_type.h"
#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "foundation/messaging/game_messenger.h"
#include "gameplay/level/level_manager.h"
#include "player_state/data_manager.h"
#include "player_state/packs/purchase_reward_message.h"
#include "player_state/packs/purchase_utils.h"
#include "player_state/tables/iap_product_type.h"
#include "services/analytics/button_name.h"
#include "services/analytics/firebase_tracker.h"
#include "ui/dialogs/rewards/modal_reward.h"
#include "ui/screens/home/button_tab.h"
#include "ui/screens/home/home_tab.h"
#include "ui/screens/root/constant_ui.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

// Equal to HomeTab::MOVE_TIME, 0.35 seconds, and to be changed with it: OpenTab does not await the
// slides, so this delay alone keeps a new change from starting while tabs still move.
constexpr auto TAB_CHANGE_LOCK = 350ms;

// Anything that is neither an event nor a challenge opens the home tab, the classic default
// included.
int FirstTab(int levelType) {
  if (LevelType::IsEvent(levelType)) return ScreenHomeMenu::TAB_EVENT;
  if (LevelType::IsChallenge(levelType)) return ScreenHomeMenu::TAB_CHALLENGE;
  return ScreenHomeMenu::TAB_HOME;
}

// Those show the reward of their packs themselves.
bool IsShopDialogOnTop() {
  const View* top = UIExtension::Modals().Top();
  // With no modal open the top is null and the answer is false.
  return top && (top->Key() == ConstantUI::MODAL_SHOP || top->Key() == ConstantUI::MODAL_MINI_SHOP);
}

bool HasRemovedAds() {
  return Singleton::Of<DataManager>().Purchase.PurchasedRemoveAds;
}

}  // namespace

Task<> ScreenHomeMenu::OpenTab(int index) {
  // A tap on the open tab, or during a change, is dropped and not kept for later.
  if (index == _currentTabIndex || _isMoving) co_return;
  _isMoving = true;
  BeforeChangeTab(index);
  for (HomeTab* tab : _homeTabs) tab->UpdateUI(index);
  // Both slides run at once. From tab 1 to tab 3 the old tab gets side 2 and ends two widths to
  // the left, while the new one gets -2 and starts one width to the right.
  _homeTabs.at(_currentTabIndex)->DoMoveOut(index - _currentTabIndex).Forget();
  _homeTabs.at(index)->DoMoveIn(_currentTabIndex - index).Forget();
  // Changed only after both sides have been worked out from the old index.
  _currentTabIndex = index;
  co_await Delay(TAB_CHANGE_LOCK);
  _isMoving = false;
}

void ScreenHomeMenu::OnCreated() {
  _btnSetting = Find<Button>("btnSetting");
  _btnRemoveAds = Find<Button>("btnRemoveAds");
  _btnCoin = Find<Button>("btnCoin");
  _btnShop = Find<Button>("btnShop");
  _btnPremium = Find<Button>("btnPremium");
  _btnHome = Find<Button>("btnHome");
  _btnEvent = Find<Button>("btnEvent");
  _btnChallenge = Find<Button>("btnChallenge");
  _btnCheat = Find<Button>("btnCheat");
  _btnCollection = Find<Button>("btnCollection");
  _energyButton = Find("energyButton");
  _iconAddCoin = Find("iconAddCoin");

  // Reads the button's node, so the buttons must have been found before the calls below.
  const auto attach = [this](int index, std::string_view tabName, const Button* button) {
    _homeTabs.at(index) = Find<HomeTab>(tabName);
    _homeTabs.at(index)->Attach(index, button->GetNode().RequireComponent<ButtonTab>());
  };
  attach(TAB_SHOP, "shopTab", _btnShop);
  attach(TAB_PREMIUM, "premiumTab", _btnPremium);
  attach(TAB_HOME, "mainTab", _btnHome);
  attach(TAB_EVENT, "eventTab", _btnEvent);
  attach(TAB_CHALLENGE, "challengeTab", _btnChallenge);
}

Task<> ScreenHomeMenu::Initialize(ViewArgs args) {
  // When the screen is opened without arguments the level type is classic.
  _levelType = args.GetOr(0, LevelType::CLASSIC);
  _currentTabIndex = FirstTab(_levelType);
  Setup();
  // Each tab is placed before its own Initialize, which may measure it, as the main tab does to
  // centre a card. The tabs are awaited in turn, so a failure in one skips the rest and leaves the
  // buttons unwired.
  for (HomeTab* tab : _homeTabs) {
    tab->SetupUI(_currentTabIndex);
    co_await tab->Initialize();
  }
  // Sets the parts outside the tabs for the opening tab, as OpenTab does for later ones.
  BeforeChangeTab(_currentTabIndex);
  WireButtons();
  _onPurchaseRewardClaimed = GameMessenger::Scope<MessageType::PurchaseRewardClaimed>().Subscribe(
      [this](const PurchaseRewardMessage& message) { OnPurchaseRewardClaimed(message); });
}

Task<> ScreenHomeMenu::WillPushEnter() {
  SingleBehaviour::Of<AudioManager>().PlayMusic(ConstantAudio::MUSIC_HOME);
  return {};
}

void ScreenHomeMenu::DidPopExit() {
  // The subscription's action holds a plain pointer to this screen, so it must end before the
  // screen does.
  _onPurchaseRewardClaimed.Dispose();
}

void ScreenHomeMenu::OnDisable() {
  for (HomeTab* tab : _homeTabs) {
    // Slots that hold no tab yet are passed over. The tasks are not awaited.
    if (tab) tab->Disable().Forget();
  }
}

void ScreenHomeMenu::Setup() {
  SingleBehaviour::Of<LevelManager>().CleanLevel();
  _btnRemoveAds->SetActive(!HasRemovedAds());
  _btnCheat->SetActive(false);
}

void ScreenHomeMenu::BeforeChangeTab(int index) {
  _energyButton->SetActive(index == TAB_CHALLENGE);
  // The plus sign is hidden in the shop, where the coin button would lead to the tab already open.
  _iconAddCoin->SetActive(index != TAB_SHOP);
  _btnCollection->SetActive(false);
}

void ScreenHomeMenu::WireButtons() {
  const auto wireToTab = [this](Button* button, int index, const char* trackedName) {
    // The index and the name are captured by value because the action outlives this call. The tap
    // is logged even when OpenTab ignores it.
    UIExtension::AddListener(button, [this, index, trackedName] {
      OpenTab(index).Forget();
      FirebaseTracker::LogButton(ButtonName::CATEGORY_MAIN, trackedName);
    });
  };
  // The coin and shop buttons lead to the same tab; their tracked names keep them apart.
  wireToTab(_btnCoin, TAB_SHOP, ButtonName::COIN_PLUS);
  wireToTab(_btnShop, TAB_SHOP, ButtonName::SHOP);
  wireToTab(_btnPremium, TAB_PREMIUM, ButtonName::PREMIUM);
  wireToTab(_btnHome, TAB_HOME, ButtonName::HOME);
  wireToTab(_btnEvent, TAB_EVENT, ButtonName::EVENT);
  wireToTab(_btnChallenge, TAB_CHALLENGE, ButtonName::CHALLENGE);

  UIExtension::AddListener(_btnSetting, [] {
    UIExtension::OpenModal({ConstantUI::MODAL_SETTING}).Forget();
    FirebaseTracker::LogButton(ButtonName::CATEGORY_MAIN, ButtonName::SETTING);
  });
  UIExtension::AddListener(_btnRemoveAds, [this] { OnClickRemoveAds(); });
  UIExtension::AddListener(_btnCollection,
                           [] { UIExtension::OpenModal({ConstantUI::MODAL_COLLECTION}).Forget(); });
  UIExtension::AddListener(_btnCheat, {});
}

void ScreenHomeMenu::OnClickRemoveAds() {
  // The purchase may have been made since the button was last set, in which case the tap only
  // hides it.
  if (HasRemovedAds()) {
    _btnRemoveAds->SetActive(false);
  } else {
    UIExtension::OpenModal({ConstantUI::MODAL_REMOVE_ADS}).Forget();
  }
}

void ScreenHomeMenu::OnPurchaseRewardClaimed(const PurchaseRewardMessage& message) {
  const int productType = PurchaseUtils::GetProductType(message.ProductId);
  // A raw pack opens the reward dialog here unless a shop dialog is on top. Products of other
  // types, apart from remove-ads, change nothing on this screen.
  if (productType == IAPProductType::RAW_PACK) {
    if (!IsShopDialogOnTop()) ModalReward::Open(message.Rewards);
  } else if (productType == IAPProductType::REMOVE_ADS) {
    _btnRemoveAds->SetActive(false);
  }
}

}  // namespace magpie
