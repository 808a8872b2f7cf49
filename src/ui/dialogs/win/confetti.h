// Paper shot up from the two lower corners of its rectangle, once, which then flutters down and out of it.
//
// Attribute: count.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace magpie {

class Confetti final : public Component {
private:
  struct Piece {
    Node* node = nullptr;
    // Canvas units a second, degrees a second and radians.
    Vec2 velocity{0};
    float spin = 0;
    float phase = 0;
  };

  void Configure(const Attributes& attributes) override;
  void OnStart() override;
  void Update() override;
  void Launch(int index);

  int _count = 90;
  Rect _area;
  std::vector<Piece> _pieces;
};

}  // namespace magpie
