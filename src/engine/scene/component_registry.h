// The components that templates can name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace magpie {

class Attributes;
class Component;
class Node;

class ComponentRegistry {
public:
  using NodeReader = std::function<void(Node&, const Attributes&)>;

  static ComponentRegistry& Current();

  template <class T>
  void Add(std::string name) {
    _factories[std::move(name)] = []() -> std::shared_ptr<Component> { return std::make_shared<T>(); };
  }

  // Throws std::runtime_error for an unknown name.
  std::shared_ptr<Component> Make(std::string_view name) const;

  // Sees every `node` element after the node's own attributes are applied and before its components are
  // made. This is how the interface toolkit gives a node its rectangle.
  NodeReader nodeReader;

private:
  std::map<std::string, std::shared_ptr<Component> (*)(), std::less<>> _factories;
};

}  // namespace magpie
