// All the nodes there are. It owns the roots, calls the components' hooks each frame and switches between
// scene assets: templates whose root's children become roots.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace magpie {

class Scene {
public:
  static Scene& Current();

  // Loads the asset, destroys every root that does not survive scene loads, then builds the new ones. Fails
  // with std::runtime_error, leaving everything as it was, when the asset does not load.
  Task<> Load(std::string key);
  // Destroys what Load would, if that scene is the one loaded.
  Task<> Unload(std::string key);

  std::span<const std::shared_ptr<Node>> Roots() const { return _roots; }

  // The first T on a node that is active in the hierarchy, or null. It walks the whole tree.
  template <class T>
  T* FindActive() const {
    for (const auto& root : _roots) {
      for (T* component : root->GetComponentsInChildren<T>()) {
        if (component->GetNode().IsActiveInHierarchy()) return component;
      }
    }
    return nullptr;
  }

  // The steps of a frame. Components are called in the order in which they were enabled.
  void Update();
  void LateUpdate();
  void FreeDestroyed();

  // Frees every node without calling a hook.
  void Clear();

private:
  friend class Component;
  friend class Node;

  void DestroyPassingRoots();

  std::vector<std::shared_ptr<Node>> _roots;
  std::vector<Handle<Component>> _scheduled;
  std::vector<std::shared_ptr<Object>> _destroyed;
  std::string _loadedKey;
};

}  // namespace magpie
