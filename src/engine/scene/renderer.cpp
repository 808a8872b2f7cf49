/*
 * Holds one queue of handles to enabled renderers for the application and draws it in order each
 * frame. OnEnable adds to the queue, DrawAll drops what is gone or disabled, and sorting happens
 * only after something has cleared isSorted.
 */
#include "engine/scene/renderer.h"

#include <climits>
#include <tuple>

#include "engine/assets/attributes.h"
#include "engine/core/app_local.h"
#include "engine/core/display.h"
#include "engine/render/draw_list.h"
#include "engine/scene/camera.h"

namespace magpie {
namespace {

struct RenderQueue {
  std::vector<Handle<Renderer>> renderers;
  bool isSorted = true;
  uint64_t nextSerial = 0;
};

}  // namespace

SortingLayer ParseSortingLayer(std::string_view name) {
  if (name == "Default") return SortingLayer::Default;
  if (name == "UI") return SortingLayer::UI;
  throw std::runtime_error("Unknown sorting layer " + std::string(name));
}

void Renderer::DrawAll(DrawList& list) {
  const Display& display = Display::Current();
  const Camera* camera = Camera::Main();
  // Comes before the camera check, so without a camera the list is still reset, to black.
  list.Reset(display.Size(), display.Viewport(), camera ? camera->Background() : Color::Black());
  if (!camera) return;

  auto& queue = AppLocal<RenderQueue>();
  // Disabled renderers leave the queue only here. One that is disabled and enabled again between
  // two frames still has _isQueued set and is not added twice.
  std::erase_if(queue.renderers, [](const Handle<Renderer>& handle) {
    Renderer* renderer = handle.Get();
    if (renderer) renderer->_isQueued = renderer->IsActiveAndEnabled();
    return !renderer || !renderer->_isQueued;
  });
  if (!std::exchange(queue.isSorted, true)) {
    std::ranges::sort(queue.renderers, [](const auto& a, const auto& b) { return a->IsDrawnBefore(*b); });
  }

  const DrawContext context{list, camera->WorldToScreen(), camera->View(), camera->PixelsPerUnit()};
  Renderer* spanning = nullptr;
  for (const Handle<Renderer>& renderer : queue.renderers) {
    const bool spans = renderer->SpansOrders();
    // With a spanning renderer at order 0 and a plain one at order 5 in the same layer, the parts
    // up to 5 come first, then the plain one. Another layer or another spanning renderer flushes
    // all remaining parts. DrawUpTo may be called again after that, and must then draw nothing.
    if (spanning)
      spanning->DrawUpTo(context,
                         renderer->_layer == spanning->_layer && !spans ? renderer->_order : INT_MAX);
    renderer->Draw(context);
    if (spans) spanning = renderer.Get();
  }
  if (spanning) spanning->DrawUpTo(context, INT_MAX);
}

Renderer::Renderer() : _serial(AppLocal<RenderQueue>().nextSerial++) {}

void Renderer::SetLayer(SortingLayer layer) {
  _layer = layer;
  AppLocal<RenderQueue>().isSorted = false;
}

void Renderer::SetSortingOrder(int order) {
  _order = order;
  AppLocal<RenderQueue>().isSorted = false;
}

bool Renderer::IsDrawnBefore(const Renderer& other) const {
  return std::tie(_layer, _order, _serial) < std::tie(other._layer, other._order, other._serial);
}

void Renderer::Configure(const Attributes& attributes) {
  // Sets the fields without clearing isSorted, as OnEnable does that when it queues the renderer.
  if (attributes.Has("layer")) _layer = ParseSortingLayer(attributes.GetString("layer"));
  _order = attributes.GetInt("order", _order);
  _material.Share(attributes.GetAsset<Material>("material"));
}

void Renderer::OnEnable() {
  if (std::exchange(_isQueued, true)) return;
  auto& queue = AppLocal<RenderQueue>();
  queue.renderers.emplace_back(this);
  queue.isSorted = false;
}

}  // namespace magpie
