// A component that draws. Renderers are drawn by layer, then by order, then in the order of their creation.
// Attributes: layer="Default|UI", order, material. Overrides of the hooks call these.
#pragma once

#include <cstdint>

#include "engine/assets/material.h"
#include "engine/scene/component.h"

namespace magpie {

class DrawList;

enum class SortingLayer { Default, UI };

// "Default" or "UI"; throws std::runtime_error for any other name.
SortingLayer ParseSortingLayer(std::string_view name);

struct DrawContext {
  DrawList& list;
  Affine worldToScreen;
  // The world rectangle in view.
  Rect view;
  float pixelsPerUnit = 1;
};

class Renderer : public Component {
public:
  // Refills the list with what the main camera sees.
  static void DrawAll(DrawList& list);

  Renderer();

  SortingLayer Layer() const { return _layer; }
  int SortingOrder() const { return _order; }
  void SetLayer(SortingLayer layer);
  void SetSortingOrder(int order);
  bool IsDrawnBefore(const Renderer& other) const;

  MaterialSlot& GetMaterial() { return _material; }
  const MaterialSlot& GetMaterial() const { return _material; }

protected:
  void Configure(const Attributes& attributes) override;
  void OnEnable() override;

  // Only while active and enabled. It must not create, destroy, show or hide anything.
  virtual void Draw(const DrawContext& context) = 0;
  // A renderer whose parts have sorting orders of their own only gets ready in Draw. Before each later
  // renderer of its layer it is then asked for its parts up to that one's order, and at last for all that are
  // left.
  virtual bool SpansOrders() const { return false; }
  virtual void DrawUpTo(const DrawContext& /*context*/, int /*order*/) {}

private:
  SortingLayer _layer = SortingLayer::Default;
  int _order = 0;
  uint64_t _serial;
  bool _isQueued = false;
  MaterialSlot _material;
};

}  // namespace magpie
