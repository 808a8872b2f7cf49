/*
 * Draws a SkeletonPlayer at its node's place in the world, and skips both posing and drawing while
 * it is out of view.
 */
#include "engine/scene/animation/skeleton_animation.h"

#include "engine/core/random.h"

namespace magpie {
namespace {

constexpr float LONGEST_HEAD_START = 10;

}  // namespace

void SkeletonAnimation::Configure(const Attributes& attributes) {
  Renderer::Configure(attributes);
  _reach = attributes.GetFloat("reach", _reach);
  _player.Configure(attributes);
  // _player.Configure has already started this animation from 0; playing it again moves the start
  // to a random point.
  if (attributes.Has("play"))
    _player.Play(attributes.GetString("play"), Random::Range(0.0f, LONGEST_HEAD_START));
}

void SkeletonAnimation::Draw(const DrawContext& context) {
  const Affine& toWorld = GetNode().LocalToWorld();
  // Tests the reach and not the sprites, so a skeleton with larger pictures needs a larger reach.
  if (!toWorld.Bounds(Rect{}.Grown(_reach)).Overlaps(context.view)) return;
  _player.Draw(context.list, context.worldToScreen * toWorld, Color::White(), GetMaterial().Get(), false);
}

}  // namespace magpie
