// One playing copy of a skeleton, for whatever shows it in the scene or in the interface. The pose follows
// from the time and is only worked out when it is drawn.
// Attributes: skeleton, skin (a sprite), play (the first animation).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/animation/skeleton.h"

namespace magpie {

class DrawList;
class Material;

class SkeletonPlayer {
public:
  void Configure(const Attributes& attributes);

  // Starts that many seconds into the animation. Throws std::runtime_error for an unknown name or bone.
  void Play(std::string_view animation, float headStart = 0);

  // With `inPixels` a sprite's pixel is one unit, as in the interface; else it has its size in the scene.
  void Draw(DrawList& list, const Affine& toScreen, Color color, const Material* material, bool inPixels);

private:
  void Pose();

  std::shared_ptr<Skeleton> _skeleton;
  const Sprite* _skin = nullptr;
  const AnimationState* _state = nullptr;
  double _startTime = 0;
  std::vector<size_t> _trackBones;
  std::vector<Skeleton::Bone> _pose;
  std::vector<Affine> _boneToRoot;
};

}  // namespace magpie
