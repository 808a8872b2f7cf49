// A tree of bones that carry sprites, with named animations:
//
//   <skeleton>
//     <bone name="body" pos="0 -0.5">                      also rotation and scale
//       <part sprite="atlas_ui/hand" pos="0 0.5"/>         also rotation, scale and color
//       <bone name="wing"> ... </bone>
//     </bone>
//     <state name="idle" loop="true"> <track target="wing" property="rotation" keys="0 0  1 9  2 0"/>
//     </state>
//
// Parts are drawn in the order in which they stand. One without a sprite shows the skin of whoever uses the
// skeleton, so one rig can serve many pictures. Tracks add to a bone's x, y and rotation, and multiply its
// scale, scaleX, scaleY and alpha.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/xml_element.h"
#include "engine/scene/animation/animation_set.h"

namespace magpie {

class Skeleton : public Asset {
public:
  struct Bone {
    static constexpr int NO_PARENT = -1;

    std::string name;
    // Always an earlier bone.
    int parent = NO_PARENT;
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
    float alpha = 1;
  };

  struct Part {
    int bone = 0;
    const Sprite* sprite = nullptr;
    Affine toBone;
    Color color;
  };

  static std::shared_ptr<Asset> Decode(const AssetFile& file);

  explicit Skeleton(XmlElement root);

  std::vector<std::string> Requirements() const override { return _root.Requirements(); }
  void OnLoaded() override;

  const std::vector<Bone>& Bones() const { return _bones; }
  const std::vector<Part>& Parts() const { return _parts; }
  const AnimationSet& Animations() const { return _animations; }

private:
  void ReadChildren(const XmlElement& element, int bone);

  XmlElement _root;
  AnimationSet _animations;
  std::vector<Bone> _bones;
  std::vector<Part> _parts;
};

}  // namespace magpie
