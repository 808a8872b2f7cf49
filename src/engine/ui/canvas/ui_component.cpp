#include "engine/ui/canvas/ui_component.h"

#include "engine/ui/layout/layout.h"

namespace magpie {

RectTransform& UiComponent::GetRect() const {
  if (!_rect) _rect = &RectTransform::Of(GetNode());
  return *_rect;
}

void UiComponent::Configure(const Attributes& /*attributes*/) {
  // The children, which are built next, anchor themselves to it.
  GetRect();
}

void UiComponent::OnEnable() {
  GetRect()._parts.push_back(this);
  InvalidateLayout();
}

void UiComponent::OnDisable() {
  std::erase(GetRect()._parts, this);
  InvalidateLayout();
}

void UiComponent::InvalidateLayout() const {
  Layout::Invalidate(GetRect());
}

}  // namespace magpie
