// A text in its node's rectangle. It lets pointers through unless told otherwise.
// Attributes: those of Label and Graphic.
#pragma once

#include "engine/text/label.h"
#include "engine/ui/canvas/graphic.h"

namespace magpie {

class Text final : public Graphic, public Label {
public:
  Text() : Graphic(false) {}

  std::optional<float> PreferredSize(Axis axis) override;
  void OnRectChanged() override;

private:
  void Configure(const Attributes& attributes) override;
  void OnDestroy() override;
  void OnTextChanged() override { InvalidateLayout(); }
  void Draw(DrawList& list, const Affine& toScreen, Color color) override;

  // The width that the preferred height was last worked out for.
  std::optional<float> _measuredWidth;
};

}  // namespace magpie
