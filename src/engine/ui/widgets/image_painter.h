// Turns one picture of an Image into polygons, in the three shapes that it can take.
#pragma once

#include "engine/render/draw_list.h"

namespace magpie {

struct ImagePainter {
  // The part of the picture that lies in `kept`, when the picture covers `rect` and a border of that many
  // units for each of its pixels keeps its size. With no border the picture is simply stretched.
  void PaintSliced(const Rect& rect, const Rect& kept, float borderScale) const;
  // That share of a turn, clockwise from the top.
  void PaintSector(const Rect& rect, float share) const;

  DrawList& list;
  // None paints the plain colour.
  const Sprite* sprite;
  const Material* material;
  const Affine& toScreen;
  Color color;
};

}  // namespace magpie
