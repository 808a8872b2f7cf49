// An area of the scene that a ray cast can hit, in its node's space.
// Attributes: size (a box) or radius (a circle), and offset.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace magpie {

class Collider2D : public Component {
public:
  // Every active and enabled collider that a ray into the scene at that point passes through, the one whose
  // centre is nearest first.
  static std::vector<Handle<Collider2D>> RaycastAll(Vec2 worldPoint);

  Vec2 WorldCenter() const { return GetNode().LocalToWorld().Point(_offset); }
  bool Contains(Vec2 worldPoint) const;

private:
  void Configure(const Attributes& attributes) override;

  Vec2 _offset{0};
  Vec2 _size{1};
  float _radius = 0;
};

}  // namespace magpie
