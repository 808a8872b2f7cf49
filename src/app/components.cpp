/*
 * Files the game's component classes by name in the current component registry, and its readers
 * for asset files by kind in the current asset store. Both functions change those shared objects
 * and give nothing back, so each has to run while the registry or store that the game will use is
 * the current one. The components are plain calls, grouped by the part of the game they belong to.
 * The readers are small functions that the store receives along with the kind, and they work from
 * the file they are handed.
 */
#include "app/components.h"

#include "engine/assets/asset_store.h"
#include "engine/scene/component_registry.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/lifecycle/game_manager.h"
#include "foundation/pools/pool_manager.h"
#include "gameplay/authoring/level_object_design.h"
#include "gameplay/authoring/object_layer_handler.h"
#include "gameplay/bounds/fog.h"
#include "gameplay/bounds/level_bound_controller.h"
#include "gameplay/camera/input_controller.h"
#include "gameplay/camera/input_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/objects/highlight_object_animation.h"
#include "gameplay/objects/level_object.h"
#include "gameplay/objects/skeleton_object_visual.h"
#include "gameplay/objects/sprite_object_visual.h"
#include "gameplay/objects/world_object_info.h"
#include "gameplay/tutorial/tutorial.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "player_state/layouts/scriptable_level_data.h"
#include "player_state/tables/table_types.h"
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
#include "ui/screens/boosters/activity_booster.h"
#include "ui/screens/boosters/booster_button_item.h"
#include "ui/screens/boosters/booster_manager.h"
#include "ui/screens/flights/flying_item.h"
#include "ui/screens/flights/flying_item_controller.h"
#include "ui/screens/flights/target_flying_item.h"
#include "ui/screens/game_play/gameplay_frames.h"
#include "ui/screens/game_play/screen_game_play.h"
#include "ui/screens/game_play/views/gameplay_progress_view.h"
#include "ui/screens/game_play/views/gameplay_stage_item_view.h"
#include "ui/screens/game_play/views/gameplay_stage_view.h"
#include "ui/screens/game_play/views/gameplay_star_view.h"
#include "ui/screens/game_play/views/gameplay_time_view.h"
#include "ui/screens/home/button_tab.h"
#include "ui/screens/home/challenges/home_challenge_tab.h"
#include "ui/screens/home/challenges/home_level_challenge_group_item.h"
#include "ui/screens/home/events/home_event_group_item.h"
#include "ui/screens/home/events/home_event_tab.h"
#include "ui/screens/home/home_energy_item_view.h"
#include "ui/screens/home/home_premium_tab.h"
#include "ui/screens/home/maps/home_level_item_view.h"
#include "ui/screens/home/maps/home_main_tab.h"
#include "ui/screens/home/screen_home_menu.h"
#include "ui/screens/overlays/activity_cloud_loading.h"
#include "ui/screens/overlays/activity_level_warning.h"
#include "ui/screens/overlays/activity_show_ads.h"
#include "ui/screens/overlays/loading_spinner.h"
#include "ui/screens/root/ui_manager.h"
#include "ui/screens/splash/screen_splash_art.h"
#include "ui/screens/target_list/level_requirement_item_view.h"
#include "ui/screens/target_list/level_requirement_scroller.h"
#include "ui/screens/toasts/notification.h"
#include "ui/screens/tutorial/activity_tutorial.h"
#include "ui/widgets/text_money_shower.h"

namespace magpie {

// The type and the string are spelled alike in every line. The compiler checks the type but not
// the string, so a misspelt name still builds, and renaming a class leaves its old string in
// place. A new component needs its header above and a line here.
void RegisterGameComponents() {
  // Fetched once, so that every line below fills the same registry.
  ComponentRegistry& registry = ComponentRegistry::Current();

  // Foundation
  registry.Add<AudioManager>("AudioManager");
  registry.Add<GameManager>("GameManager");
  registry.Add<PoolManager>("PoolManager");

  // Gameplay
  registry.Add<InputManager>("InputManager");
  // A different class from the InputManager above, through which the benchmarks set the camera's
  // zoom.
  registry.Add<InputController>("InputController");
  // The benchmarks fetch this one with SingleBehaviour::Of to go home and to ask whether a load is
  // still running.
  registry.Add<LevelManager>("LevelManager");
  registry.Add<LevelBoundController>("LevelBoundController");
  registry.Add<Fog>("Fog");
  registry.Add<TutorialManager>("TutorialManager");
  // Tutorial and TutorialManager are two classes with two entries; neither line covers the other.
  registry.Add<Tutorial>("Tutorial");
  registry.Add<LevelObject>("LevelObject");
  registry.Add<SpriteObjectVisual>("SpriteObjectVisual");
  registry.Add<SkeletonObjectVisual>("SkeletonObjectVisual");
  registry.Add<HighlightObjectAnimation>("HighlightObjectAnimation");
  registry.Add<WorldObjectInfo>("WorldObjectInfo");
  // This class and the next come from the authoring headers, yet they are registered with the rest
  // and under no condition.
  registry.Add<ObjectLayerHandler>("ObjectLayerHandler");
  registry.Add<LevelObjectDesign>("LevelObjectDesign");

  // The shop, the settings and their dialogs
  registry.Add<ShopRawPackItem>("ShopRawPackItem");
  registry.Add<ShopExchangeItem>("ShopExchangeItem");
  registry.Add<ShopPackItem>("ShopPackItem");
  registry.Add<ShopPackList>("ShopPackList");
  registry.Add<ModalShop>("ModalShop");
  // ModalShop and HomeShopTab are separate classes from the same folder, so each has its line.
  registry.Add<HomeShopTab>("HomeShopTab");
  registry.Add<ShopDailyRewardAds>("ShopDailyRewardAds");
  registry.Add<ShopRemoveAds>("ShopRemoveAds");
  registry.Add<ButtonShopNotification>("ButtonShopNotification");
  registry.Add<ButtonEventPackItem>("ButtonEventPackItem");
  // The name is also the tail of DailyWinRewardItemView further down, so a search for it finds
  // both.
  registry.Add<RewardItemView>("RewardItemView");
  registry.Add<ModalReward>("ModalReward");
  registry.Add<ModalEventPack>("ModalEventPack");
  // "Ad" is singular here, unlike in the other names about removing ads: ShopRemoveAds,
  // ModalRemoveAds and PackRemoveAds. The string keeps the spelling of the class.
  registry.Add<RemoveAdPackItem>("RemoveAdPackItem");
  registry.Add<ModalRemoveAds>("ModalRemoveAds");
  registry.Add<PackRemoveAds>("PackRemoveAds");
  registry.Add<ModalMiniShop>("ModalMiniShop");
  registry.Add<ModalUseBooster>("ModalUseBooster");
  registry.Add<ButtonSettingItem>("ButtonSettingItem");
  // Plural, while the item above is ButtonSettingItem and the benchmark opens its dialog with
  // ConstantUI::MODAL_SETTING. One spelling cannot be derived from another by pattern.
  registry.Add<ModalSettings>("ModalSettings");
  registry.Add<ButtonLanguageItem>("ButtonLanguageItem");
  registry.Add<ModalLanguage>("ModalLanguage");
  registry.Add<RatingItemView>("RatingItemView");
  registry.Add<ModalRating>("ModalRating");

  // The gameplay screen and its overlays
  registry.Add<ScreenGamePlay>("ScreenGamePlay");
  // "Gameplay" has a small p in this name and those that follow it, while the screen above is
  // ScreenGamePlay. Strings that differ in the case of one letter are different names.
  registry.Add<GameplayFrames>("GameplayFrames");
  registry.Add<GameplayProgressView>("GameplayProgressView");
  registry.Add<GameplayStageItemView>("GameplayStageItemView");
  registry.Add<GameplayStageView>("GameplayStageView");
  registry.Add<GameplayStarView>("GameplayStarView");
  registry.Add<GameplayTimeView>("GameplayTimeView");
  registry.Add<LevelRequirementScroller>("LevelRequirementScroller");
  registry.Add<LevelRequirementItemView>("LevelRequirementItemView");
  registry.Add<FlyingItemController>("FlyingItemController");
  // Three classes carry these words: FlyingItem itself, FlyingItemController and TargetFlyingItem.
  // Renaming by plain text search would touch all of them.
  registry.Add<FlyingItem>("FlyingItem");
  registry.Add<TargetFlyingItem>("TargetFlyingItem");
  registry.Add<LoadingSpinner>("LoadingSpinner");
  registry.Add<ActivityCloudLoading>("ActivityCloudLoading");
  registry.Add<ActivityShowAds>("ActivityShowAds");
  registry.Add<ActivityLevelWarning>("ActivityLevelWarning");

  // Screens and overlays
  registry.Add<UIManager>("UIManager");
  // Two more classes from a boosters folder, ModalMiniShop and ModalUseBooster, are registered
  // with the shop's dialogs above.
  registry.Add<BoosterManager>("BoosterManager");
  registry.Add<BoosterButtonItem>("BoosterButtonItem");
  registry.Add<ActivityBooster>("ActivityBooster");
  registry.Add<ActivityTutorial>("ActivityTutorial");
  registry.Add<TextMoneyShower>("TextMoneyShower");
  registry.Add<ScreenSplashArt>("ScreenSplashArt");
  registry.Add<ScreenHomeMenu>("ScreenHomeMenu");
  registry.Add<ButtonTab>("ButtonTab");
  registry.Add<HomePremiumTab>("HomePremiumTab");
  registry.Add<HomeEnergyItemView>("HomeEnergyItemView");
  // HomeShopTab, named like the tabs here, is registered with the shop above.
  registry.Add<HomeMainTab>("HomeMainTab");
  registry.Add<HomeLevelItemView>("HomeLevelItemView");
  registry.Add<HomeEventTab>("HomeEventTab");
  registry.Add<HomeEventGroupItem>("HomeEventGroupItem");
  registry.Add<HomeChallengeTab>("HomeChallengeTab");
  // The words run LevelChallenge here but ChallengeLevel in the dialogs below,
  // ChallengeLevelItemView and ModalChallengeLevel.
  registry.Add<HomeLevelChallengeGroupItem>("HomeLevelChallengeGroupItem");
  // The whole name is this one word, which also ends ButtonShopNotification above.
  registry.Add<Notification>("Notification");

  // The dialogs around a level
  registry.Add<ChallengeLevelItemView>("ChallengeLevelItemView");
  registry.Add<ModalChallengeLevel>("ModalChallengeLevel");
  registry.Add<CardItemView>("CardItemView");
  // Not a second entry for the CardItemView above, but a class of its own with its own header.
  registry.Add<CollectionCardItemView>("CollectionCardItemView");
  registry.Add<ModalCollection>("ModalCollection");
  registry.Add<DailyWinRewardItemView>("DailyWinRewardItemView");
  registry.Add<DailyWinRewardView>("DailyWinRewardView");
  registry.Add<LuckyMultiplyReward>("LuckyMultiplyReward");
  registry.Add<ModalDailyWin>("ModalDailyWin");
  registry.Add<ModalCheat>("ModalCheat");
  registry.Add<LevelRoundItem>("LevelRoundItem");
  registry.Add<ModalBackHomeWarning>("ModalBackHomeWarning");
  registry.Add<ModalBonusTime>("ModalBonusTime");
  registry.Add<ModalConnectionWarning>("ModalConnectionWarning");
  registry.Add<ModalLevelBegin>("ModalLevelBegin");
  registry.Add<ModalOpenMap>("ModalOpenMap");
  registry.Add<ModalPause>("ModalPause");
  registry.Add<ModalTimeUp>("ModalTimeUp");
  registry.Add<ModalStoryMode>("ModalStoryMode");
  registry.Add<StoryModeItemView>("StoryModeItemView");
  registry.Add<Confetti>("Confetti");
  registry.Add<ModalWin>("ModalWin");

  // Dialogs
}

// The readers capture nothing, neither the store nor anything local, so they stay usable after
// this function has returned.
void RegisterGameAssetKinds() {
  AssetStore& store = AssetStore::Current();
  // A table's reader gets the key as well as the bytes, so its result may depend on which file it
  // is. The layout reader below passes on the bytes alone.
  store.AddKind("table", [](const AssetFile& file) { return ReadTable(file.key, file.bytes); });
  // Each call parses the text into a fresh object and puts it under shared ownership. An exception
  // from FromText passes through, as nothing here catches it.
  store.AddKind("layout", [](const AssetFile& file) {
    return std::make_shared<ScriptableLevelData>(ScriptableLevelData::FromText(file.bytes));
  });
}

}  // namespace magpie
