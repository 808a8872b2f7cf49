/*
 * Builds each tween from a target, functions that read and write one property of it, an end value
 * and a duration. The lambdas refer to the target without owning it, so they rely on the tween
 * being killed with it.
 */
#include "engine/scene/node_tweens.h"

#include "engine/scene/sprite_renderer.h"

namespace magpie {

Tween DoMove(Node& node, Vec2 worldPosition, float duration) {
  return Tween::To(
      node, [&] { return node.Position(); }, [&](Vec2 to) { node.SetPosition(to); }, worldPosition, duration);
}

Tween DoLocalMove(Node& node, Vec2 position, float duration) {
  return Tween::To(
      node, [&] { return node.LocalPosition(); }, [&](Vec2 to) { node.SetLocalPosition(to); }, position,
      duration);
}

Tween DoLocalMoveY(Node& node, float y, float duration) {
  // Reads x anew at every step, so that something else can move the node sideways meanwhile.
  return Tween::To(
      node, [&] { return node.LocalPosition().y; },
      [&](float to) { node.SetLocalPosition({node.LocalPosition().x, to}); }, y, duration);
}

Tween DoLocalPath(Node& node, std::vector<Vec2> points, float duration, int resolution) {
  // Passes only a setter: the node's current position is not read here.
  return Tween::Along(
      node, [&](Vec2 to) { node.SetLocalPosition(to); }, std::move(points), duration, resolution);
}

Tween DoScale(Node& node, Vec2 scale, float duration) {
  return Tween::To(
      node, [&] { return node.LocalScale(); }, [&](Vec2 to) { node.SetLocalScale(to); }, scale, duration);
}

Tween DoScale(Node& node, float scale, float duration) {
  return DoScale(node, Vec2(scale), duration);
}

Tween DoLocalRotate(Node& node, float degrees, float duration) {
  return Tween::To(
      node, [&] { return node.LocalRotation(); }, [&](float to) { node.SetLocalRotation(to); }, degrees,
      duration);
}

Tween DoFade(SpriteRenderer& renderer, float alpha, float duration) {
  // The target is the renderer, not its node. Each step changes only the alpha of the current
  // colour, so a tint set during the fade is kept.
  return Tween::To(
      renderer, [&] { return renderer.GetColor().a; },
      [&](float to) { renderer.SetColor(renderer.GetColor().WithAlpha(to)); }, alpha, duration);
}

}  // namespace magpie
