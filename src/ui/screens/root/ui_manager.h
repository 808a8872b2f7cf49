// The root of the interface. It owns the camera and the canvas, builds the navigation containers, and shows
// one screen at a time. It stands in the first scene and survives scene loads.
//
// Attribute: layers, the containers from back to front, each as "name:type:order" with the type 0 for
// dialogs, 1 for screens and 2 for overlays, and its sorting order on the layer "UI".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/ui/navigation/view_args.h"
#include "engine/ui/navigation/view_options.h"

namespace magpie {

class Camera;
class FlyingItem;
class FlyingItemController;
class RectTransform;
class TargetFlyingItem;

class UIManager : public Component {
public:
  // Builds the containers and opens the splash screen.
  Task<> Init();
  Task<> InitLayerContainer();

  // Each replaces the screen that is shown, and fails when its template cannot be loaded.
  Task<> LoadScreenSplashArt();
  Task<> LoadScreenHomeMenu(int levelType);
  Task<> LoadScreenGamePlay(ViewArgs args);
  Task<> OpenScreen(ViewOptions options, ViewArgs args);
  static Task<> CloseAllScreen(bool playAnimation);

  // The two halves of a found object's flight; see FlyingItemController. The first is always followed by the
  // second.
  Task<Handle<FlyingItem>> ScaleItemFromWorldSpace(int objectId, Handle<Node> sceneObject,
                                                   std::function<void()> onStart);
  void FlyingItemFromWorldSpace(int objectId, Handle<FlyingItem> flyingItem,
                                Handle<TargetFlyingItem> targetAnchor);

  magpie::Camera& Camera() const { return *_camera; }
  RectTransform& RectCanvas() const { return *_rectCanvas; }
  // The node of the overlays' container; null before InitLayerContainer.
  Node* Activity() const { return _activity; }

private:
  enum class LayerType { Modal = 0, Screen = 1, Activity = 2 };

  struct ContainerLayer {
    std::string name;
    LayerType type = LayerType::Modal;
    int order = 0;
  };

  void Configure(const Attributes& attributes) override;
  void OnCreated() override;
  void CreateContainer(const ContainerLayer& layer);

  std::vector<ContainerLayer> _containerLayerSettings;
  RectTransform* _rectCanvas = nullptr;
  FlyingItemController* _flyingItemController = nullptr;
  magpie::Camera* _camera = nullptr;
  Node* _activity = nullptr;
};

}  // namespace magpie
