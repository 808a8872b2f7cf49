// Places the active children of its node, in their order, inside its padding. It takes no notice of their
// scale, so they can pop in without pushing each other about. While disabled it leaves them where they are.
//
// Attributes: padding, align (where the children gather when there is room to spare; center unless given).
#pragma once

#include <vector>

#include "engine/ui/canvas/ui_component.h"

namespace magpie {

class LayoutGroup : public UiComponent {
public:
  // Whether a group above the rectangle would place it.
  static bool Places(const RectTransform& child);

  virtual void Arrange(Axis axis) = 0;

protected:
  void Configure(const Attributes& attributes) override;
  void OnChildrenChanged() override { InvalidateLayout(); }

  // The children to place. Valid until the next call.
  std::span<RectTransform* const> Items();
  float Padding(Axis axis) const { return Along(_padding.Total(), axis); }
  // The size inside the padding.
  float Room(Axis axis) const;
  // Distances run in reading order, from the left or the top of the room. This one is where something of
  // that size begins when it is aligned.
  float AlignedStart(Axis axis, float size) const;
  void Place(RectTransform& item, Axis axis, float start, float size) const;

private:
  Insets _padding;
  Vec2 _alignment = Alignment::CENTER;
  std::vector<RectTransform*> _items;
};

}  // namespace magpie
