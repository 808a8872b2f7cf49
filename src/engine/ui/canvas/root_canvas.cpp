/*
 * Fits root canvases to the viewport and lays them over the main camera's view. Each one registers
 * itself when created, and FollowAll refreshes those that still exist. ToScreen and Follow share
 * one scale, so that the direct mapping to the screen and the node's size in the world agree.
 */
#include "engine/ui/canvas/root_canvas.h"

#include "engine/core/app_local.h"
#include "engine/core/display.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/events/graphic_raycaster.h"

namespace magpie {
namespace {

struct RootCanvases {
  std::vector<Handle<RootCanvas>> all;
};

float PixelsPerCanvasUnit() {
  const Vec2 scales = Display::Current().Viewport().Size() / Display::REFERENCE_SIZE;
  // The viewport is never wider than the reference shape but for its rounding to whole pixels.
  return std::min(scales.x, scales.y);
}

}  // namespace

Affine RootCanvas::ToScreen() {
  return Affine::From(Display::Current().Viewport().Center(), 0, Vec2(PixelsPerCanvasUnit()));
}

void RootCanvas::FollowAll() {
  auto& canvases = AppLocal<RootCanvases>().all;
  // Handles of destroyed canvases go first, because the loop below dereferences every one that is
  // left.
  std::erase_if(canvases, [](const Handle<RootCanvas>& canvas) { return !canvas; });
  for (size_t i = 0; i < canvases.size(); ++i) canvases[i]->Follow();
}

void RootCanvas::Configure(const Attributes& attributes) {
  Canvas::Configure(attributes);
  Follow();
}

void RootCanvas::OnCreated() {
  AppLocal<RootCanvases>().all.emplace_back(this);
  GetNode().GetOrAddComponent<GraphicRaycaster>();
  Follow();
}

void RootCanvas::Follow() const {
  Node& node = GetNode();
  const float pixelsPerUnit = PixelsPerCanvasUnit();
  // As the smaller of the two scales is used, the canvas measures at least the reference size
  // along both axes.
  RectTransform::Of(node).SetSize(Display::Current().Viewport().Size() / pixelsPerUnit);
  const Camera* camera = Camera::Main();
  // Without a camera the canvas still gets its size, but keeps its place, rotation and scale.
  if (!camera) return;
  node.SetPosition(camera->GetNode().Position());
  node.SetLocalRotation(camera->GetNode().LocalRotation());
  // Canvas units become world units: at 2 pixels to the canvas unit and 100 to the world unit, the
  // scale is 0.02.
  node.SetLocalScale(pixelsPerUnit / camera->PixelsPerUnit());
}

}  // namespace magpie
