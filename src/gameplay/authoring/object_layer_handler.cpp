/*
 * Gives the skeletons below a node a sorting order derived from their y position.
 */
#include "gameplay/authoring/object_layer_handler.h"

#include "engine/assets/attributes.h"
#include "engine/scene/animation/skeleton_animation.h"
#include "foundation/utils/k_log.h"

namespace magpie {

void ObjectLayerHandler::GenerateLayer() const {
  const Node* parent = _parent.empty() ? &GetNode() : Find(_parent);
  for (SkeletonAnimation* skeleton : parent->GetComponentsInChildren<SkeletonAnimation>()) {
    // Rounds up first and drops the sign after: y = 3.4 gives 4, while y = -3.4 gives 3. The order
    // grows with the distance from zero.
    skeleton->SetSortingOrder(std::abs(static_cast<int>(std::ceil(skeleton->GetNode().Position().y))));
  }
  KLog::Log("Generate object layer done!");
}

void ObjectLayerHandler::Configure(const Attributes& attributes) {
  _parent = attributes.GetString("parent");
}

}  // namespace magpie
