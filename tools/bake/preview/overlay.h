// Notes drawn over a preview: coordinates, hiding places, rings and captions.
#pragma once

#include <span>
#include <string>

#include "bake/levels/target_dealer.h"

namespace magpie::bake {

class Overlay {
public:
  // The bitmap shows the view, and must outlive the overlay.
  Overlay(Bitmap& bitmap, const Rect& view);

  void DrawGrid();
  // Those placed by hand get their tags; the automatic ones are small dots.
  void DrawSpots(std::span<const Spot> spots);
  // Green for a target in plain view, through orange, to red for the hardest.
  void DrawRings(std::span<const Target> targets);

private:
  Vec2 ToPixels(Vec2 point) const;

  Bitmap& _bitmap;
  Rect _view;
  float _pixelsPerUnit;
};

// Black on a white halo, centred on the point, in the context's units.
void DrawCaption(cairo_t* context, Vec2 at, const std::string& text);

}  // namespace magpie::bake
