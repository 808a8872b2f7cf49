/*
 * Works out the size that content asks for on a fitted axis and keeps it within the limits.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include "engine/assets/attributes.h"
#include "engine/ui/layout/layout_group.h"

namespace magpie {
namespace {

float ContentSize(const RectTransform& rect, Axis axis) {
  // A group speaks for the whole node, and no preference counts as 0. Without one, the part that
  // wants most decides.
  if (auto* group = rect.GetPart<LayoutGroup>()) return group->PreferredSize(axis).value_or(0);
  float largest = 0;
  for (UiComponent* part : rect.Parts()) largest = std::max(largest, part->PreferredSize(axis).value_or(0));
  return largest;
}

}  // namespace

std::optional<float> ContentSizeFitter::FittedSize(Axis axis) const {
  if (_fit == (axis == Axis::Horizontal ? Fit::Height : Fit::Width)) return std::nullopt;
  const float size = std::max(ContentSize(GetRect(), axis), Along(_min, axis));
  // The maximum is applied last and so beats the minimum: 300 and 200 give 200.
  return Along(_max, axis) > 0 ? std::min(size, Along(_max, axis)) : size;
}

void ContentSizeFitter::Configure(const Attributes& attributes) {
  UiComponent::Configure(attributes);
  _fit = attributes.GetChoice<Fit>(
      "fit", {{"width", Fit::Width}, {"height", Fit::Height}, {"both", Fit::Both}}, _fit);
  _min = attributes.GetVec2("min");
  _max = attributes.GetVec2("max");
}

}  // namespace magpie
