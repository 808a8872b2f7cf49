/*
 * Makes and names the nodes for SingleBehaviour::Of. A new node starts without a name because Of
 * names found and new nodes alike afterwards.
 */
#include "foundation/instances/single_behaviour.h"

#include "engine/core/type_name.h"

namespace magpie {

Node& SingleBehaviour::CreateNode(Lifetime lifetime) {
  Node& node = Node::Create("");
  if (lifetime == Lifetime::EveryScenes) node.SurviveSceneLoads();
  return node;
}

void SingleBehaviour::NameAfter(Node& node, const std::type_info& type) {
  node.SetName("[Singleton] " + ShortTypeName(type));
}

}  // namespace magpie
