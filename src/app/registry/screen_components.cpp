/*
 * Pairs the component classes of ui/screens/ and ui/widgets/ with the text by which templates
 * refer to them. The result lives entirely in the registry that the caller passes, and the
 * function holds no state of its own. To add a class, include its header in the group of its
 * folder and give it a row in alphabetical order.
 */
#include "app/registry/registry.h"
#include "engine/scene/component_registry.h"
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

// A row binds a type to a text that the compiler does not compare with it. Swapping two texts
// would still compile and would give templates the wrong component, so check both halves of a row
// when editing.
void AddScreenComponents(ComponentRegistry& registry) {
  registry.Add<ActivityBooster>("ActivityBooster");
  registry.Add<ActivityCloudLoading>("ActivityCloudLoading");
  registry.Add<ActivityLevelWarning>("ActivityLevelWarning");
  registry.Add<ActivityShowAds>("ActivityShowAds");
  // The tutorial components of the scene, Tutorial and TutorialManager, are registered in
  // AddSceneComponents. This one is here because its header lies in ui/screens/tutorial.
  registry.Add<ActivityTutorial>("ActivityTutorial");
  registry.Add<BoosterButtonItem>("BoosterButtonItem");
  registry.Add<BoosterManager>("BoosterManager");
  registry.Add<ButtonTab>("ButtonTab");
  // FlyingItem, FlyingItemController and TargetFlyingItem share a folder but are spread over this
  // list by the alphabet.
  registry.Add<FlyingItem>("FlyingItem");
  registry.Add<FlyingItemController>("FlyingItemController");
  registry.Add<GameplayFrames>("GameplayFrames");
  registry.Add<GameplayProgressView>("GameplayProgressView");
  // The item view and the stage view in the next row are two classes, each with a name of its own
  // for templates.
  registry.Add<GameplayStageItemView>("GameplayStageItemView");
  registry.Add<GameplayStageView>("GameplayStageView");
  registry.Add<GameplayStarView>("GameplayStarView");
  registry.Add<GameplayTimeView>("GameplayTimeView");
  // The home tabs here are those under ui/screens/home. HomeShopTab is absent because it lies
  // under ui/dialogs/shop and is registered there.
  registry.Add<HomeChallengeTab>("HomeChallengeTab");
  registry.Add<HomeEnergyItemView>("HomeEnergyItemView");
  registry.Add<HomeEventGroupItem>("HomeEventGroupItem");
  registry.Add<HomeEventTab>("HomeEventTab");
  registry.Add<HomeLevelChallengeGroupItem>("HomeLevelChallengeGroupItem");
  registry.Add<HomeLevelItemView>("HomeLevelItemView");
  registry.Add<HomeMainTab>("HomeMainTab");
  registry.Add<HomePremiumTab>("HomePremiumTab");
  registry.Add<LevelRequirementItemView>("LevelRequirementItemView");
  registry.Add<LevelRequirementScroller>("LevelRequirementScroller");
  registry.Add<LoadingSpinner>("LoadingSpinner");
  registry.Add<Notification>("Notification");
  registry.Add<ScreenGamePlay>("ScreenGamePlay");
  registry.Add<ScreenHomeMenu>("ScreenHomeMenu");
  registry.Add<ScreenSplashArt>("ScreenSplashArt");
  registry.Add<TargetFlyingItem>("TargetFlyingItem");
  // The one row that comes from ui/widgets; the others come from ui/screens.
  registry.Add<TextMoneyShower>("TextMoneyShower");
  // The text copies the capitals of the class, which cannot be told from the header name
  // ui_manager.h.
  registry.Add<UIManager>("UIManager");
}

}  // namespace magpie
