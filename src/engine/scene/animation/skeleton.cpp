/*
 * Flattens an XML tree of bones and parts into two lists that refer to each other by index. The
 * constructor keeps the XML and reads the animation states from it; bones and parts are only
 * filled in by OnLoaded.
 */
#include "engine/scene/animation/skeleton.h"

namespace magpie {

std::shared_ptr<Asset> Skeleton::Decode(const AssetFile& file) {
  return std::make_shared<Skeleton>(XmlElement::Parse(file.bytes));
}

// _root has to be declared before _animations, which reads it after the move.
Skeleton::Skeleton(XmlElement root) : _root(std::move(root)), _animations(_root) {}

void Skeleton::OnLoaded() {
  // An unnamed first bone carries whatever stands directly in the root element.
  _bones.emplace_back();
  ReadChildren(_root, 0);
}

void Skeleton::ReadChildren(const XmlElement& element, int bone) {
  for (const XmlElement& child : element.children) {
    const Attributes& attributes = child.attributes;
    const Vec2 position = attributes.GetVec2("pos");
    const float rotation = attributes.GetFloat("rotation");
    const Vec2 scale = attributes.GetVec2("scale", Vec2(1));
    if (child.name == "bone") {
      // Added before its children are read, so a parent's index is always lower than its child's.
      // SkeletonPlayer::Pose needs this order to finish in one pass.
      _bones.push_back({attributes.GetString("name"), bone, position, rotation, scale});
      ReadChildren(child, static_cast<int>(_bones.size()) - 1);
    } else if (child.name == "part") {
      _parts.push_back({bone, attributes.GetSprite("sprite"), Affine::From(position, rotation, scale),
                        attributes.GetColor("color")});
    }
  }
}

}  // namespace magpie
