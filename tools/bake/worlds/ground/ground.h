// The ground of a world: coats of paint, one over the other, and what kind of surface each point is.
#pragma once

#include <string>
#include <vector>

#include "bake/worlds/ground/region.h"
#include "engine/core/color.h"

namespace magpie::bake {

class SourceElement;
class Picture;
class PictureLibrary;

// How a shape of the ground looks, as its element says.
struct GroundPaint {
  struct Band {
    Color color;
    float width = 0;
    bool operator==(const Band&) const = default;
  };

  Color color;
  std::string surface;
  std::vector<Band> edges;  // From the inside out.
  std::vector<Band> lips;   // From the top down.
  const Picture* pattern = nullptr;
  float patternAngle = 0;
  std::vector<const Picture*> marks;
  float markDensity = 1;
  int layer = 0;

  static GroundPaint Read(SourceElement& element, PictureLibrary& pictures);
  bool operator==(const GroundPaint&) const = default;
};

class Ground {
public:
  // One colour or pattern over a region. An edge or a lip is a coat of its own, with a plain paint.
  struct Coat {
    Region region;
    GroundPaint paint;

    bool IsOpaque() const { return paint.color.a >= 1; }
  };

  // It melts into the shape added before it when both have the same paint.
  void Add(const Region& region, const GroundPaint& paint);
  // Turns the shapes into coats; call it once, after the last Add.
  void Finish();

  // From the bottom up.
  const std::vector<Coat>& Coats() const { return _coats; }
  // Edges and lips are the surface "edge".
  const std::string& SurfaceAt(Vec2 point) const;
  // The uppermost opaque coat; null outside the ground.
  const Coat* CoatAt(Vec2 point) const;

private:
  std::vector<Coat> _coats;
};

}  // namespace magpie::bake
