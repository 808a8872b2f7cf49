/*
 * Pairs the component classes under ui/dialogs with the text by which templates refer to them. The
 * whole effect is on the registry that is passed in: nothing is kept here, and no row depends on
 * the result of another. The headers above are grouped by folder while the rows below are in
 * alphabetical order, so a new dialog component needs a line in both places.
 */
#include "app/registry/registry.h"
#include "engine/scene/component_registry.h"
#include "ui/dialogs/boosters/modal_mini_shop.h"
#include "ui/dialogs/boosters/modal_use_booster.h"
#include "ui/dialogs/challenge/challenge_level_item_view.h"
#include "ui/dialogs/challenge/modal_challenge_level.h"
#include "ui/dialogs/collection/card_item_view.h"
#include "ui/dialogs/collection/collection_card_item_view.h"
#include "ui/dialogs/collection/modal_collection.h"
#include "ui/dialogs/daily_win/daily_win_reward_item_view.h"
#include "ui/dialogs/daily_win/daily_win_reward_view.h"
#include "ui/dialogs/daily_win/lucky_multiply_reward.h"
#include "ui/dialogs/daily_win/modal_daily_win.h"
#include "ui/dialogs/debug/modal_cheat.h"
#include "ui/dialogs/level_flow/level_round_item.h"
#include "ui/dialogs/level_flow/modal_back_home_warning.h"
#include "ui/dialogs/level_flow/modal_bonus_time.h"
#include "ui/dialogs/level_flow/modal_connection_warning.h"
#include "ui/dialogs/level_flow/modal_level_begin.h"
#include "ui/dialogs/level_flow/modal_open_map.h"
#include "ui/dialogs/level_flow/modal_pause.h"
#include "ui/dialogs/level_flow/modal_time_up.h"
#include "ui/dialogs/rating/modal_rating.h"
#include "ui/dialogs/rating/rating_item_view.h"
#include "ui/dialogs/remove_ads/modal_remove_ads.h"
#include "ui/dialogs/remove_ads/pack_remove_ads.h"
#include "ui/dialogs/remove_ads/remove_ad_pack_item.h"
#include "ui/dialogs/rewards/modal_event_pack.h"
#include "ui/dialogs/rewards/modal_reward.h"
#include "ui/dialogs/rewards/reward_item_view.h"
#include "ui/dialogs/settings/button_language_item.h"
#include "ui/dialogs/settings/button_setting_item.h"
#include "ui/dialogs/settings/modal_language.h"
#include "ui/dialogs/settings/modal_settings.h"
#include "ui/dialogs/shop/home_shop_tab.h"
#include "ui/dialogs/shop/modal_shop.h"
#include "ui/dialogs/shop/shop_exchange_item.h"
#include "ui/dialogs/shop/shop_pack_item.h"
#include "ui/dialogs/shop/shop_pack_list.h"
#include "ui/dialogs/shop/shop_raw_pack_item.h"
#include "ui/dialogs/shop/widgets/button_event_pack_item.h"
#include "ui/dialogs/shop/widgets/button_shop_notification.h"
#include "ui/dialogs/shop/widgets/shop_daily_reward_ads.h"
#include "ui/dialogs/shop/widgets/shop_remove_ads.h"
#include "ui/dialogs/story/modal_story_mode.h"
#include "ui/dialogs/story/story_mode_item_view.h"
#include "ui/dialogs/win/confetti.h"
#include "ui/dialogs/win/modal_win.h"

namespace magpie {

// The compiler checks the type in a row but not the text beside it. A misspelt text still compiles
// and is only missed when a template asks for the right one. Renaming a class means changing the
// text as well, together with the templates that use the old name.
void AddDialogComponents(ComponentRegistry& registry) {
  registry.Add<ButtonEventPackItem>("ButtonEventPackItem");
  registry.Add<ButtonLanguageItem>("ButtonLanguageItem");
  registry.Add<ButtonSettingItem>("ButtonSettingItem");
  registry.Add<ButtonShopNotification>("ButtonShopNotification");
  // Not the same as CollectionCardItemView two rows down, although both headers lie in the
  // collection folder. Templates must pick the right one by its full name.
  registry.Add<CardItemView>("CardItemView");
  registry.Add<ChallengeLevelItemView>("ChallengeLevelItemView");
  registry.Add<CollectionCardItemView>("CollectionCardItemView");
  registry.Add<Confetti>("Confetti");
  // The item view and the plain reward view in the next row are separate classes whose names
  // differ by one word, so take care when copying either text.
  registry.Add<DailyWinRewardItemView>("DailyWinRewardItemView");
  registry.Add<DailyWinRewardView>("DailyWinRewardView");
  // Listed here and not with the other home tabs, because the folder of the header decides the
  // list and this one lies in ui/dialogs/shop.
  registry.Add<HomeShopTab>("HomeShopTab");
  registry.Add<LevelRoundItem>("LevelRoundItem");
  registry.Add<LuckyMultiplyReward>("LuckyMultiplyReward");
  registry.Add<ModalBackHomeWarning>("ModalBackHomeWarning");
  registry.Add<ModalBonusTime>("ModalBonusTime");
  registry.Add<ModalChallengeLevel>("ModalChallengeLevel");
  // Comes from the debug folder but is added without a build condition, like the other rows.
  registry.Add<ModalCheat>("ModalCheat");
  registry.Add<ModalCollection>("ModalCollection");
  registry.Add<ModalConnectionWarning>("ModalConnectionWarning");
  registry.Add<ModalDailyWin>("ModalDailyWin");
  registry.Add<ModalEventPack>("ModalEventPack");
  registry.Add<ModalLanguage>("ModalLanguage");
  registry.Add<ModalLevelBegin>("ModalLevelBegin");
  registry.Add<ModalMiniShop>("ModalMiniShop");
  registry.Add<ModalOpenMap>("ModalOpenMap");
  registry.Add<ModalPause>("ModalPause");
  registry.Add<ModalRating>("ModalRating");
  registry.Add<ModalRemoveAds>("ModalRemoveAds");
  registry.Add<ModalReward>("ModalReward");
  registry.Add<ModalSettings>("ModalSettings");
  registry.Add<ModalShop>("ModalShop");
  registry.Add<ModalStoryMode>("ModalStoryMode");
  registry.Add<ModalTimeUp>("ModalTimeUp");
  registry.Add<ModalUseBooster>("ModalUseBooster");
  registry.Add<ModalWin>("ModalWin");
  // Three classes have similar names: this one and RemoveAdPackItem come from the remove_ads
  // folder, while ShopRemoveAds comes from the shop widgets. Each has its own row, and they cannot
  // stand in for one another in a template.
  registry.Add<PackRemoveAds>("PackRemoveAds");
  registry.Add<RatingItemView>("RatingItemView");
  registry.Add<RemoveAdPackItem>("RemoveAdPackItem");
  registry.Add<RewardItemView>("RewardItemView");
  registry.Add<ShopDailyRewardAds>("ShopDailyRewardAds");
  registry.Add<ShopExchangeItem>("ShopExchangeItem");
  // ShopPackItem, ShopPackList and ShopRawPackItem are three distinct types, so a template that
  // names one does not get another.
  registry.Add<ShopPackItem>("ShopPackItem");
  registry.Add<ShopPackList>("ShopPackList");
  registry.Add<ShopRawPackItem>("ShopRawPackItem");
  registry.Add<ShopRemoveAds>("ShopRemoveAds");
  registry.Add<StoryModeItemView>("StoryModeItemView");
}

}  // namespace magpie
