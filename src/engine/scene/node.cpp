/*
 * Keeps the tree of nodes: who owns whom, what is active, where things are, and how a subtree is
 * torn down. A node is held by the list that Siblings picks, its parent's children or the scene's
 * roots, and both SetParent and Destroy take it out through Detach. Showing and hiding go through
 * RefreshActive, which collects the affected components before it calls any of them. World
 * matrices are computed on demand and cached until InvalidateWorld marks them stale.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/app_local.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace magpie {
namespace {

// Nodes share the count, as the last of them may go after the application's other state.
struct Population {
  std::shared_ptr<size_t> count = std::make_shared<size_t>(0);
};

}  // namespace

Node& Node::Create(std::string name, Node* parent) {
  if (parent && parent->IsDestroyed()) throw TaskCancelled{};
  const auto node = std::make_shared<Node>(Key{}, std::move(name));
  node->_parent = parent;
  // The node has no components yet, so the flag is set directly and no hook is due.
  node->_isActiveInHierarchy = !parent || parent->_isActiveInHierarchy;
  // Siblings reads _parent, so the parent must be set before this.
  node->Siblings().push_back(node);
  if (parent) parent->Notify(&Component::OnChildrenChanged);
  return *node;
}

size_t Node::Count() {
  return *AppLocal<Population>().count;
}

Node::Node(Key, std::string name) : _name(std::move(name)), _population(AppLocal<Population>().count) {
  ++*_population;
}

Node::~Node() {
  // A child outlives its parent when a task of its own still holds it.
  for (const auto& child : _children) child->_parent = nullptr;
  --*_population;
}

void Node::Destroy() {
  if (_isBeingDestroyed || IsDestroyed()) return;
  _isBeingDestroyed = true;
  // Disabling comes first, and lets views hand borrowed children back before the rest is destroyed.
  RefreshActive();
  // A hook that has just run may have destroyed an ancestor. That call has then marked this
  // subtree and collected its components, so nothing is left to do here.
  if (IsDestroyed()) return;

  std::vector<std::shared_ptr<Component>> components;
  MarkTreeDestroyed(components);
  for (const auto& component : components) component->End();
  // Only the top node is detached; its descendants stay attached below it and are freed along with
  // it.
  Scene::Current()._destroyed.push_back(Detach());
}

void Node::DestroyChildren() {
  // Loops over a copy, because each Destroy erases the child from _children.
  for (const auto& child : std::vector(_children)) child->Destroy();
}

void Node::SetActive(bool isActive) {
  if (isActive == _isActiveSelf) return;
  _isActiveSelf = isActive;
  RefreshActive();
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
  if (_isBeingDestroyed || IsDestroyed()) return;
  if (parent && parent->IsDestroyed()) {
    Destroy();
    return;
  }
  // The walk starts at the new parent itself, so a node cannot become its own parent either.
  for (const Node* above = parent; above; above = above->_parent) {
    if (above == this) throw std::logic_error("The node " + _name + " cannot become its own descendant");
  }

  // Read while the old parent is still in place, since the world position depends on it.
  const Vec2 position = Position();
  std::shared_ptr<Node> self = Detach();
  _parent = parent;
  Siblings().push_back(std::move(self));
  InvalidateWorld();
  Notify(&Component::OnParentChanged);
  if (keepWorldPosition) SetPosition(position);
  RefreshActive();
  if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void Node::SetLocalPosition(Vec2 position) {
  // The exchange stores the new value and returns the old one; setting an equal position leaves
  // the cached matrices alone.
  if (std::exchange(_position, position) != position) InvalidateWorld();
}

void Node::SetLocalRotation(float degrees) {
  if (std::exchange(_rotation, degrees) != degrees) InvalidateWorld();
}

void Node::SetLocalScale(Vec2 scale) {
  if (std::exchange(_scale, scale) != scale) InvalidateWorld();
}

// Refreshes the stale ancestors first, so a fresh node never has a stale one above it.
// InvalidateWorld relies on this when it stops early.
const Affine& Node::LocalToWorld() const {
  if (_isWorldStale) {
    _localToWorld = _parent ? _parent->LocalToWorld() * LocalToParent() : LocalToParent();
    _isWorldStale = false;
  }
  return _localToWorld;
}

void Node::SetPosition(Vec2 worldPosition) {
  // Converts the point into the parent's space. Under an unrotated, unscaled parent at (10, 0),
  // the world point (12, 0) becomes the local position (2, 0).
  SetLocalPosition(_parent ? _parent->LocalToWorld().Inverse().Point(worldPosition) : worldPosition);
}

Node* Node::FindOrNull(std::string_view name) const {
  // Splits at the first slash: "a/b/c" finds a, then looks for "b/c" below it. There is no second
  // try with another a if the nearest one lacks the rest.
  if (const size_t slash = name.find('/'); slash != std::string_view::npos) {
    const Node* outer = FindOrNull(name.substr(0, slash));
    return outer ? outer->FindOrNull(name.substr(slash + 1)) : nullptr;
  }
  // Breadth first, so a child is found before a grandchild of the same name. Only children are
  // compared, never the starting node.
  std::vector<const Node*> queue{this};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->_children) {
      if (child->_name == name) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

void Node::ThrowMissing(std::string_view what) const {
  throw std::runtime_error(fmt::format("The node \"{}\" has no \"{}\"", _name, what));
}

void Node::Attach(const std::shared_ptr<Component>& component) {
  component->_node = this;
  _components.push_back(component);
  if (IsDestroyed()) component->MarkDestroyed();
  if (_isBeingBuilt) return;
  component->Create();
  component->Refresh();
}

std::vector<std::shared_ptr<Node>>& Node::Siblings() const {
  return _parent ? _parent->_children : Scene::Current()._roots;
}

std::shared_ptr<Node> Node::Detach() {
  // Taken before the erase, which may drop the last other owner of this node.
  auto self = std::static_pointer_cast<Node>(shared_from_this());
  std::erase(Siblings(), self);
  if (Node* parent = std::exchange(_parent, nullptr)) parent->Notify(&Component::OnChildrenChanged);
  return self;
}

// Hooks may change the tree, so all flags are set before the first hook runs.
void Node::RefreshActive() {
  std::vector<std::shared_ptr<Component>> affected;
  PropagateActive(affected);
  for (const auto& component : affected) component->Refresh();
}

void Node::PropagateActive(std::vector<std::shared_ptr<Component>>& affected) {
  const bool isActive =
      _isActiveSelf && !_isBeingDestroyed && !IsDestroyed() && (!_parent || _parent->_isActiveInHierarchy);
  // An unchanged node ends the descent. When a parent is shown, a child with _isActiveSelf false
  // stays inactive, and its whole subtree is skipped.
  if (isActive == _isActiveInHierarchy) return;
  _isActiveInHierarchy = isActive;
  affected.insert(affected.end(), _components.begin(), _components.end());
  for (const auto& child : _children) child->PropagateActive(affected);
}

void Node::MarkTreeDestroyed(std::vector<std::shared_ptr<Component>>& affected) {
  MarkDestroyed();
  for (const auto& component : _components) {
    // Components destroyed earlier are left out, so Destroy does not call End on them.
    if (!component->IsDestroyed()) affected.push_back(component);
    component->MarkDestroyed();
  }
  for (const auto& child : _children) child->MarkTreeDestroyed(affected);
}

void Node::InvalidateWorld() {
  // Whatever is below a stale node is stale already.
  if (std::exchange(_isWorldStale, true)) return;
  for (const auto& child : _children) child->InvalidateWorld();
}

void Node::Notify(void (Component::*hook)()) {
  if (_isBeingBuilt || IsDestroyed()) return;
  // By index, as a hook may add a component.
  for (size_t i = 0; i < _components.size(); ++i) Guarded([&] { (*_components[i].*hook)(); });
}

}  // namespace magpie
