// A box around its node's origin that a ray cast can hit.
// Attributes: size.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace magpie {

class Collider2D : public Component {
public:
  // Every active and enabled collider that a ray into the scene at that point passes through, the one whose
  // centre is nearest first.
  static std::vector<Handle<Collider2D>> RaycastAll(Vec2 worldPoint);

  Vec2 WorldCenter() const { return GetNode().Position(); }
  bool Contains(Vec2 worldPoint) const;

private:
  void Configure(const Attributes& attributes) override;

  Vec2 _size{1};
};

}  // namespace magpie
