// A component that works on its node's rectangle. While it is active and enabled, canvases, the event system
// and the layout reach it through the operations below. Overrides of the hooks call these.
#pragma once

#include <optional>

#include "engine/ui/canvas/canvas_state.h"
#include "engine/ui/canvas/rect_transform.h"

namespace magpie {

class DrawList;

class UiComponent : public Component {
public:
  RectTransform& GetRect() const;

  // Changes what the node's own graphics and all below it inherit.
  virtual void Modify(CanvasState& /*state*/) const {}
  // It must not create, destroy, show or hide anything.
  virtual void Render(DrawList& /*list*/, const CanvasState& /*state*/) {}
  // Whether a pointer inside the rectangle stops here.
  virtual bool IsRaycastTarget() const { return false; }

  // The room that the content would like. The width is settled before the height is asked for.
  virtual std::optional<float> PreferredSize(Axis /*axis*/) { return std::nullopt; }
  // The rectangle's size or pivot has changed.
  virtual void OnRectChanged() {}

protected:
  void Configure(const Attributes& attributes) override;
  void OnEnable() override;
  void OnDisable() override;

  // To be called when the preferred size may have changed.
  void InvalidateLayout() const;

private:
  mutable RectTransform* _rect = nullptr;
};

template <class T>
T* RectTransform::GetPart() const {
  for (UiComponent* part : _parts) {
    if (T* found = dynamic_cast<T*>(part)) return found;
  }
  return nullptr;
}

}  // namespace magpie
