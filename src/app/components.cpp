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
#include "player_state/layouts/scriptable_level_data.h"
#include "player_state/tables/table_types.h"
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
#include "ui/screens/root/ui_manager.h"
#include "ui/screens/splash/screen_splash_art.h"
#include "ui/screens/toasts/notification.h"
#include "ui/widgets/text_money_shower.h"

namespace magpie {

void RegisterGameComponents() {
  ComponentRegistry& registry = ComponentRegistry::Current();

  // Foundation
  registry.Add<AudioManager>("AudioManager");
  registry.Add<GameManager>("GameManager");
  registry.Add<PoolManager>("PoolManager");

  // Gameplay
  registry.Add<InputManager>("InputManager");
  registry.Add<InputController>("InputController");
  registry.Add<LevelManager>("LevelManager");
  registry.Add<LevelBoundController>("LevelBoundController");
  registry.Add<Fog>("Fog");
  registry.Add<LevelObject>("LevelObject");
  registry.Add<SpriteObjectVisual>("SpriteObjectVisual");
  registry.Add<SkeletonObjectVisual>("SkeletonObjectVisual");
  registry.Add<HighlightObjectAnimation>("HighlightObjectAnimation");
  registry.Add<WorldObjectInfo>("WorldObjectInfo");
  registry.Add<ObjectLayerHandler>("ObjectLayerHandler");
  registry.Add<LevelObjectDesign>("LevelObjectDesign");

  // Screens and overlays
  registry.Add<UIManager>("UIManager");
  registry.Add<TextMoneyShower>("TextMoneyShower");
  registry.Add<ScreenSplashArt>("ScreenSplashArt");
  registry.Add<ScreenHomeMenu>("ScreenHomeMenu");
  registry.Add<ButtonTab>("ButtonTab");
  registry.Add<HomePremiumTab>("HomePremiumTab");
  registry.Add<HomeEnergyItemView>("HomeEnergyItemView");
  registry.Add<HomeMainTab>("HomeMainTab");
  registry.Add<HomeLevelItemView>("HomeLevelItemView");
  registry.Add<HomeEventTab>("HomeEventTab");
  registry.Add<HomeEventGroupItem>("HomeEventGroupItem");
  registry.Add<HomeChallengeTab>("HomeChallengeTab");
  registry.Add<HomeLevelChallengeGroupItem>("HomeLevelChallengeGroupItem");
  registry.Add<Notification>("Notification");

  // Dialogs
}

void RegisterGameAssetKinds() {
  AssetStore& store = AssetStore::Current();
  store.AddKind("table", [](const AssetFile& file) { return ReadTable(file.key, file.bytes); });
  store.AddKind("layout", [](const AssetFile& file) {
    return std::make_shared<ScriptableLevelData>(ScriptableLevelData::FromText(file.bytes));
  });
}

}  // namespace magpie
