// A place in the scene's tree: a name, a transform, components and children.
//
// A node is owned by its parent, or by the scene when it has none. Destroy disables it, ends its tweens and
// delayed calls and detaches it; its memory, with all that is below it, stays until the end of the frame and
// for as long as a task of one of its components runs. Changing a destroyed node is harmless.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/type_name.h"

namespace magpie {

class Component;

class Node final : public Object {
  struct Key {};

public:
  static constexpr std::string_view UNTAGGED = "Untagged";

  // A new, active, empty node. Under a destroyed parent it throws TaskCancelled: the work is no longer
  // wanted.
  static Node& Create(std::string name, Node* parent = nullptr);
  // The number of nodes in memory.
  static size_t Count();

  Node(Key, std::string name);
  ~Node() override;

  void Destroy();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string_view tag) { _tag = tag; }
  // Matters for a node without a parent.
  void SurviveSceneLoads() { _survivesSceneLoads = true; }

  bool IsActiveSelf() const { return _isActiveSelf; }
  bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
  void SetActive(bool isActive);

  Node* Parent() const { return _parent; }
  // In drawing order. Copy them before a loop that adds, moves or destroys any.
  std::span<const std::shared_ptr<Node>> Children() const { return _children; }
  // Makes this the last child, also of the parent it already has. Moving under a destroyed node destroys it.
  void SetParent(Node* parent, bool keepWorldPosition = false);
  void DestroyChildren();

  Vec2 LocalPosition() const { return _position; }
  float LocalRotation() const { return _rotation; }
  Vec2 LocalScale() const { return _scale; }
  void SetLocalPosition(Vec2 position);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
  Affine LocalToParent() const { return Affine::From(_position, _rotation, _scale); }

  const Affine& LocalToWorld() const;
  Vec2 Position() const { return LocalToWorld().origin; }
  void SetPosition(Vec2 worldPosition);

  std::span<const std::shared_ptr<Component>> Components() const { return _components; }

  // The new component's OnCreated and OnEnable run before this returns, unless a template is being built.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    const auto component = std::make_shared<T>(std::forward<Args>(args)...);
    Attach(component);
    return *component;
  }

  // These give null when there is none. Those that look further begin with this node, and include inactive
  // ones.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    T* found = GetComponent<T>();
    return found || !_parent ? found : _parent->GetComponentInParent<T>();
  }
  template <class T>
  T* GetComponentInChildren() const {
    T* found = GetComponent<T>();
    for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetComponentInChildren<T>();
    return found;
  }
  // Depth first.
  template <class T>
  std::vector<T*> GetComponentsInChildren() const {
    std::vector<T*> all;
    Collect(all);
    return all;
  }

  // Throws std::runtime_error when there is none.
  template <class T>
  T& RequireComponent() const {
    T* found = GetComponent<T>();
    if (!found) ThrowMissing(ShortTypeName(typeid(T)));
    return *found;
  }
  template <class T>
  T& GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found ? *found : AddComponent<T>();
  }

  // The nearest descendant of that name, or null; "a/b" is the nearest b below the nearest a.
  Node* FindOrNull(std::string_view name) const;
  // That descendant, or its component T. Throws std::runtime_error when either is missing.
  template <class T = Node>
  T* Find(std::string_view name) const {
    Node* node = FindOrNull(name);
    if (!node) ThrowMissing(name);
    if constexpr (std::is_same_v<T, Node>) {
      return node;
    } else {
      return &node->RequireComponent<T>();
    }
  }

private:
  friend class Component;
  friend class Scene;
  friend class Template;

  template <class T>
  void Collect(std::vector<T*>& all) const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    for (const auto& child : _children) child->Collect(all);
  }

  [[noreturn]] void ThrowMissing(std::string_view what) const;
  void Attach(const std::shared_ptr<Component>& component);
  std::vector<std::shared_ptr<Node>>& Siblings() const;
  std::shared_ptr<Node> Detach();
  void RefreshActive();
  void PropagateActive(std::vector<std::shared_ptr<Component>>& affected);
  void MarkTreeDestroyed(std::vector<std::shared_ptr<Component>>& affected);
  void InvalidateWorld();
  void Notify(void (Component::*hook)());

  std::string _name;
  std::string _tag{UNTAGGED};
  Node* _parent = nullptr;
  std::vector<std::shared_ptr<Node>> _children;
  std::vector<std::shared_ptr<Component>> _components;
  Vec2 _position{0};
  float _rotation = 0;
  Vec2 _scale{1};
  mutable Affine _localToWorld;
  mutable bool _isWorldStale = true;
  bool _isActiveSelf = true;
  bool _isActiveInHierarchy = true;
  bool _isBeingBuilt = false;
  bool _isBeingDestroyed = false;
  bool _survivesSceneLoads = false;
  std::shared_ptr<size_t> _population;
};

}  // namespace magpie
