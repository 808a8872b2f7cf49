#include "foundation/instances/single_behaviour.h"

#include <cstdlib>
#include <memory>
#include <string>

#include <cxxabi.h>

namespace magpie {
namespace {

std::string ShortName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  const size_t colon = name.rfind(':');
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace

Node& SingleBehaviour::CreateNode(Lifetime lifetime) {
  Node& node = Node::Create("");
  if (lifetime == Lifetime::EveryScenes) node.SurviveSceneLoads();
  return node;
}

void SingleBehaviour::NameAfter(Node& node, const std::type_info& type) {
  node.SetName("[Singleton] " + ShortName(type));
}

}  // namespace magpie
