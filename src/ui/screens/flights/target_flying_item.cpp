/*
 * Gives arriving icons the size of a named descendant to shrink to, and swells its own node
 * briefly when one lands.
 */
#include "ui/screens/flights/target_flying_item.h"

#include "engine/assets/attributes.h"
#include "engine/scene/node_tweens.h"
#include "engine/ui/canvas/rect_transform.h"

namespace magpie {
namespace {

constexpr float PUNCH_SCALE = 1.25f;
constexpr float HALF_PUNCH_SECONDS = 0.2f;

}  // namespace

Vec2 TargetFlyingItem::Size() const {
  return _rectImage->Size();
}

void TargetFlyingItem::DoScale() {
  // A punch begun halfway would take the swollen scale for the resting one and leave the node too
  // large.
  if (_tweenSequence.IsActive()) return;
  Node& node = GetNode();
  const Vec2 scale = node.LocalScale();
  _tweenSequence =
      Tween::Sequence()
          .Append(magpie::DoScale(node, scale * PUNCH_SCALE, HALF_PUNCH_SECONDS).SetEase(Ease::OutQuint))
          .Append(magpie::DoScale(node, scale, HALF_PUNCH_SECONDS).SetEase(Ease::InOutQuint));
}

void TargetFlyingItem::Configure(const Attributes& attributes) {
  if (attributes.Has("icon")) _iconName = attributes.GetString("icon");
}

void TargetFlyingItem::OnCreated() {
  _rectImage = Find<RectTransform>(_iconName);
}

}  // namespace magpie
