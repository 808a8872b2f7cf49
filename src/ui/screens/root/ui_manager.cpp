/*
 * Builds the containers that the layers attribute describes and replaces whole screens in them.
 * Configure only records the layers; InitLayerContainer creates them under the canvas found in
 * OnCreated, and must run before a screen is opened. The three LoadScreen methods meet in
 * OpenScreen, which loads the template, empties the screen stack and pushes the new screen.
 * Flights of found objects are passed on to the FlyingItemController together with the canvas.
 */
#include "ui/screens/root/ui_manager.h"

#include <sstream>

#include "engine/assets/attributes.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/navigation/activity_container.h"
#include "engine/ui/navigation/modal_container.h"
#include "engine/ui/navigation/screen_container.h"
#include "foundation/instances/single_behaviour.h"
#include "ui/screens/flights/flying_item_controller.h"
#include "ui/screens/root/constant_ui.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {

Task<> UIManager::Init() {
  // Must finish first: opening the splash screen looks up the screen container, which throws when
  // there is none.
  co_await InitLayerContainer();
  co_await LoadScreenSplashArt();
}

Task<> UIManager::InitLayerContainer() {
  for (const ContainerLayer& layer : _containerLayerSettings) CreateContainer(layer);
  // Comes after the loop because the lookup needs the container to exist; layers without one for
  // overlays named "Activities" make it throw here.
  _activity = &UIExtension::Activities().GetNode();
  co_return;
}

Task<> UIManager::LoadScreenSplashArt() {
  return OpenScreen({.key = ConstantUI::SCREEN_SPLASH_ART, .playAnimation = false}, {});
}

Task<> UIManager::LoadScreenHomeMenu(int levelType) {
  return OpenScreen({.key = ConstantUI::SCREEN_HOME_MENU, .playAnimation = false}, {levelType});
}

Task<> UIManager::LoadScreenGamePlay(ViewArgs args) {
  return OpenScreen({ConstantUI::SCREEN_GAME_PLAY}, std::move(args));
}

Task<> UIManager::OpenScreen(ViewOptions options, ViewArgs args) {
  // The old screen stays while the new one's pictures load, so that the player never looks at nothing.
  const AssetHandle load = AssetStore::Current().LoadAsync(options.key);
  co_await WaitUntil([&] { return load.IsDone(); });
  // Thrown before anything is closed, so a failed load leaves the old screen standing.
  if (load.Status() == LoadStatus::Failed) throw std::runtime_error("Cannot open the screen " + options.key);

  co_await CloseAllScreen(false);
  co_await UIExtension::Screens().Push(std::move(options), std::move(args));
}

Task<> UIManager::CloseAllScreen(bool playAnimation) {
  ScreenContainer& screens = UIExtension::Screens();
  // Waits for a running transition before the first Pop; the loop then takes screens off one at a
  // time until Top gives null.
  co_await WaitUntil([&] { return !screens.IsInTransition(); }, screens);
  while (StackedView* screen = screens.Top()) co_await screens.Pop(screen, playAnimation);
}

Task<Handle<FlyingItem>> UIManager::ScaleItemFromWorldSpace(int objectId, Handle<Node> sceneObject,
                                                            std::function<void()> onStart) {
  return _flyingItemController->ShowScalingItemFromWorldSpace(objectId, std::move(sceneObject), _rectCanvas,
                                                              std::move(onStart));
}

// Returns no task, so the caller cannot wait for the flight to end.
void UIManager::FlyingItemFromWorldSpace(int objectId, Handle<FlyingItem> flyingItem,
                                         Handle<TargetFlyingItem> targetAnchor) {
  _flyingItemController
      ->DoShowFlyingRewardOnUI(objectId, std::move(flyingItem), std::move(targetAnchor), _rectCanvas)
      .Forget();
}

void UIManager::Configure(const Attributes& attributes) {
  std::istringstream layers(attributes.GetString("layers"));
  // An entry "Screens:1:5" gives the name "Screens", type 1 and order 5. The whitespace between
  // entries is skipped, and at the end of the text the read of the next name fails and ends the
  // loop, so an empty attribute gives no layers.
  for (std::string name; std::getline(layers >> std::ws, name, ':');) {
    int type = 0;
    int order = 0;
    char colon = 0;
    if (!(layers >> type >> colon >> order)) attributes.Reject("layers");
    // The type is cast without a range check; CreateContainer passes over numbers outside the
    // enum.
    _containerLayerSettings.push_back({name, static_cast<LayerType>(type), order});
  }
}

void UIManager::OnCreated() {
  SingleBehaviour::Of<UIManager>();
  _camera = Find<magpie::Camera>("camera");
  _rectCanvas = Find<RectTransform>("rectCanvas");
  _flyingItemController = Find<FlyingItemController>("flyingItemController");
  GetNode().SurviveSceneLoads();
}

void UIManager::CreateContainer(const ContainerLayer& layer) {
  // Relies on Modal being the lowest value and Activity the highest. A new layer type must keep to
  // that range or widen this test, and needs its own case in the switch below.
  if (layer.type < LayerType::Modal || layer.type > LayerType::Activity) return;
  Node& node = Node::Create(layer.name, &_rectCanvas->GetNode());
  RectTransform::Of(node).FillParent();
  // The order from the attribute sets the layer's place among the others on the UI sorting layer.
  node.AddComponent<Canvas>(SortingLayer::UI, layer.order);
  node.AddComponent<GraphicRaycaster>();
  switch (layer.type) {
    case LayerType::Modal:
      node.AddComponent<ModalContainer>();
      break;
    case LayerType::Screen:
      node.AddComponent<ScreenContainer>();
      break;
    case LayerType::Activity:
      node.AddComponent<ActivityContainer>();
      break;
  }
}

}  // namespace magpie
