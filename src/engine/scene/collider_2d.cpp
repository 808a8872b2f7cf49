#include "engine/scene/collider_2d.h"

#include "engine/assets/attributes.h"
#include "engine/scene/scene.h"

namespace magpie {

// A ray is cast once a tap, among a few hundred colliders, so there is no index to keep up to date.
std::vector<Handle<Collider2D>> Collider2D::RaycastAll(Vec2 worldPoint) {
  std::vector<Handle<Collider2D>> hits;
  for (const auto& root : Scene::Current().Roots()) {
    for (Collider2D* collider : root->GetComponentsInChildren<Collider2D>()) {
      if (collider->IsActiveAndEnabled() && collider->Contains(worldPoint)) hits.emplace_back(collider);
    }
  }
  const auto distance = [&](const Handle<Collider2D>& hit) {
    return SqrLength(hit->WorldCenter() - worldPoint);
  };
  std::ranges::sort(hits, {}, distance);
  return hits;
}

bool Collider2D::Contains(Vec2 worldPoint) const {
  const Affine& toWorld = GetNode().LocalToWorld();
  if (Cross(toWorld.xAxis, toWorld.yAxis) == 0) return false;
  return Rect::FromCenter(Vec2(0), _size).Contains(toWorld.Inverse().Point(worldPoint));
}

void Collider2D::Configure(const Attributes& attributes) {
  _size = attributes.GetVec2("size", _size);
}

}  // namespace magpie
