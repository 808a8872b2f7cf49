/*
 * Reads a child's settings on behalf of its layout group; a rectangle with no enabled element
 * counts as not ignored and has a flex of 0.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/assets/attributes.h"

namespace magpie {

bool LayoutElement::IsIgnored(const RectTransform& rect) {
  const auto* element = rect.GetPart<LayoutElement>();
  return element && element->_isIgnored;
}

float LayoutElement::FlexOf(const RectTransform& rect) {
  const auto* element = rect.GetPart<LayoutElement>();
  return element ? element->_flex : 0;
}

void LayoutElement::Configure(const Attributes& attributes) {
  UiComponent::Configure(attributes);
  _flex = attributes.GetFloat("flex");
  _isIgnored = attributes.GetBool("ignore");
}

}  // namespace magpie
