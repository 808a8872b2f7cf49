// The one shared scene component of a type: the one handed out before if it still lives, else the first in
// the scene, else a new one on a node of its own. Its node is renamed "[Singleton] " and the type's name. A
// scene load may destroy it, so keep a Handle rather than the reference, or simply ask again.
#pragma once

#include <tuple>
#include <typeinfo>

#include "engine/core/app_local.h"
#include "engine/scene/scene.h"

namespace magpie {

class SingleBehaviour {
public:
  // EveryScenes makes a node created here survive scene loads; the other two change nothing.
  enum class Lifetime { Default = 0, SingleScene = 1, EveryScenes = 2 };

  template <class T>
  static T& Of(Lifetime lifetime = Lifetime::Default) {
    Handle<T>& instance = AppLocal<Slot<T>>().instance;
    if (instance) return *instance;

    T* component = Scene::Current().FindActive<T>();
    if (!component) component = &CreateNode(lifetime).AddComponent<T>();
    NameAfter(component->GetNode(), typeid(T));
    instance = component;
    return *component;
  }

  // Several at once, found or made in this order.
  template <class First, class Second, class... Rest>
  static std::tuple<First&, Second&, Rest&...> Of(Lifetime lifetime = Lifetime::Default) {
    return {Of<First>(lifetime), Of<Second>(lifetime), Of<Rest>(lifetime)...};
  }

private:
  template <class T>
  struct Slot {
    Handle<T> instance;
  };

  static Node& CreateNode(Lifetime lifetime);
  static void NameAfter(Node& node, const std::type_info& type);
};

}  // namespace magpie
