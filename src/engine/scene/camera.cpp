/*
 * Maps between world units and display pixels from the node's position and rotation, the size and
 * the current viewport. The matrix is worked out anew on each call, so it follows a changed
 * display or node at once.
 */
#include "engine/scene/camera.h"

#include "engine/assets/attributes.h"
#include "engine/core/app_local.h"
#include "engine/core/display.h"

namespace magpie {
namespace {

struct MainCamera {
  Handle<Camera> camera;
};

}  // namespace

Camera* Camera::Main() {
  return AppLocal<MainCamera>().camera.Get();
}

float Camera::Aspect() const {
  const Rect viewport = Display::Current().Viewport();
  return viewport.Width() / viewport.Height();
}

float Camera::PixelsPerUnit() const {
  // A size of 12 shows 24 units, so a viewport 1080 pixels high has 45 pixels per unit.
  return Display::Current().Viewport().Height() / (2 * _size);
}

Affine Camera::WorldToScreen() const {
  const Node& node = GetNode();
  // The world turns against the camera's rotation on screen.
  Affine toScreen =
      Affine::From(Display::Current().Viewport().Center(), -node.LocalRotation(), Vec2(PixelsPerUnit()));
  // Shifts the origin so that the node's position lands on the viewport's centre.
  toScreen.origin -= toScreen.Vector(node.Position());
  return toScreen;
}

Rect Camera::View() const {
  return WorldToScreen().Inverse().Bounds(Display::Current().Viewport());
}

void Camera::Configure(const Attributes& attributes) {
  _size = attributes.GetFloat("size", _size);
  _background = attributes.GetColor("background", _background);
}

void Camera::OnEnable() {
  // Disabling a camera doesn't clear this; only enabling another replaces it.
  AppLocal<MainCamera>().camera = this;
}

}  // namespace magpie
