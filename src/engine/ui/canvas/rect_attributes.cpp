/*
 * Translates a template's attributes into the anchors, pivot, size delta and anchored position of
 * a RectTransform. The values build on one another: the anchors are read first, the pivot falls
 * back to a point derived from them, and the margin is folded into position and size at the end.
 * The anchors must be on the rectangle before that last step, which asks it along which axes it is
 * stretched.
 */
#include "engine/ui/canvas/rect_attributes.h"

#include "engine/assets/attributes.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/layout/layout_group.h"

namespace magpie {
namespace {

constexpr Rect STRETCH{Alignment::BOTTOM_LEFT, Alignment::TOP_RIGHT};

Rect ReadAnchors(const Node& node, const Attributes& attributes) {
  if (!attributes.Has("anchor")) {
    const bool isInGroup = node.Parent() && node.Parent()->GetComponent<LayoutGroup>();
    // Without an anchor, a node that has a position or a size, or sits in a layout group, is
    // placed from the centre; one with none of these fills its parent.
    const bool isPlaced = isInGroup || attributes.Has("pos") || attributes.Has("size");
    return isPlaced ? Rect{Alignment::CENTER, Alignment::CENTER} : STRETCH;
  }
  const std::string text = attributes.GetString("anchor");
  if (const std::optional<Vec2> point = Alignment::Parse(text)) return {*point, *point};
  if (text.starts_with("stretch")) {
    return attributes.GetChoice<Rect>("anchor",
                                      {{"stretch", STRETCH},
                                       {"stretch-top", {Alignment::TOP_LEFT, Alignment::TOP_RIGHT}},
                                       {"stretch-x", {Alignment::LEFT, Alignment::RIGHT}},
                                       {"stretch-bottom", {Alignment::BOTTOM_LEFT, Alignment::BOTTOM_RIGHT}},
                                       {"stretch-left", {Alignment::BOTTOM_LEFT, Alignment::TOP_LEFT}},
                                       {"stretch-y", {Alignment::BOTTOM, Alignment::TOP}},
                                       {"stretch-right", {Alignment::BOTTOM_RIGHT, Alignment::TOP_RIGHT}}},
                                      STRETCH);
  }
  const std::vector<float> shares = attributes.GetFloats("anchor");
  if (shares.size() != 4) attributes.Reject("anchor");
  return {{shares[0], shares[1]}, {shares[2], shares[3]}};
}

// The default pivot. Where the anchors coincide it is their own share, so a node anchored at the
// top right hangs by its top right corner; along a stretched axis it is the middle.
Vec2 OwnPointOf(const Rect& anchors) {
  return {anchors.Width() == 0 ? anchors.min.x : 0.5f, anchors.Height() == 0 ? anchors.min.y : 0.5f};
}

}  // namespace

void ReadRectAttributes(Node& node, const Attributes& attributes) {
  // `pos` is not among these: alone, it gives a node a rectangle only under a parent that has one.
  const bool isDescribed = attributes.Has("anchor") || attributes.Has("size") || attributes.Has("pivot") ||
                           attributes.Has("margin");
  if (!isDescribed && !(node.Parent() && RectTransform::OfOrNull(*node.Parent()))) return;

  const Rect anchors = ReadAnchors(node, attributes);
  const Vec2 pivot = Alignment::Read(attributes, "pivot", OwnPointOf(anchors));
  const Insets margin = Insets::Read(attributes, "margin");
  RectTransform& rect = RectTransform::Of(node);
  rect.SetAnchors(anchors.min, anchors.max);
  rect.SetPivot(pivot);

  Vec2 position = attributes.GetVec2("pos");
  Vec2 sizeDelta = attributes.GetVec2("size");
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    const bool isStretched = rect.IsStretched(axis);
    const float share = Along(isStretched ? pivot : anchors.min, axis);
    // Stretched, with margins of 10 left and 30 right and a pivot of 0.5, the position gets -10
    // and the size delta -40: in a parent 200 wide that is 160 around 90, from 10 to 170. With
    // both anchors at 1 the position gets -30 and the size stays.
    Along(position, axis) += Lerp(Along(margin.leftBottom, axis), -Along(margin.rightTop, axis), share);
    if (isStretched) Along(sizeDelta, axis) -= Along(margin.Total(), axis);
  }
  rect.SetSizeDelta(sizeDelta);
  rect.SetAnchoredPosition(position);
}

}  // namespace magpie
