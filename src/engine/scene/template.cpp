/*
 * Turns parsed XML into live nodes in two stages. Build makes each root and has Fill set up its
 * components and then its child nodes, depth first. Only when all the roots stand does it gather
 * their components and call Create and Refresh on them, so those calls can count on the finished
 * tree, and an element that cannot be built fails before them.
 */
#include "engine/scene/template.h"

#include <fmt/core.h>

#include "engine/scene/component.h"
#include "engine/scene/component_registry.h"

namespace magpie {
namespace {

constexpr std::string_view NODE = "node";

}  // namespace

std::shared_ptr<Asset> Template::Decode(const AssetFile& file) {
  return std::make_shared<Template>(file.bytes);
}

Template::Template(std::string_view xml) : _document(XmlElement::Parse(xml)) {
  // The count is tested before the first child is read, so an empty template fails without
  // indexing.
  if (_document.name != "template" || _document.children.size() != 1 || _document.children[0].name != NODE) {
    throw std::runtime_error("A template holds exactly one node");
  }
}

Node& Template::Instantiate(Node* parent) const {
  return *Build(_document.children, parent).front();
}

void Template::InstantiateAsScene() const {
  Build(_document.children[0].children, nullptr);
}

std::vector<Node*> Template::Build(std::span<const XmlElement> elements, Node* parent) const {
  std::vector<Node*> roots;
  try {
    for (const XmlElement& element : elements) {
      // Listed before Fill runs, so that a failure halfway through also destroys this root.
      roots.push_back(&Node::Create(element.attributes.GetString("name", Name()), parent));
      Fill(*roots.back(), element);
    }
  } catch (const std::exception& error) {
    for (Node* root : roots) root->Destroy();
    throw std::runtime_error(fmt::format("In the template \"{}\": {}", Name(), error.what()));
  }

  // Shared ownership keeps these components alive until both loops end, even if a hook takes one
  // off its node.
  std::vector<std::shared_ptr<Component>> childrenFirst;
  std::vector<Component*> parentsFirst;
  for (Node* root : roots) {
    CollectBuilt(*root, childrenFirst);
    root->Collect(parentsFirst);
  }
  for (const auto& component : childrenFirst) component->Create();
  for (Component* component : parentsFirst) component->Refresh();
  return roots;
}

void Template::Fill(Node& node, const XmlElement& element) {
  const Attributes& attributes = element.attributes;
  const ComponentRegistry& registry = ComponentRegistry::Current();
  // Raised before the first setter and lowered in CollectBuilt, so the node is marked during all
  // of the setup below.
  node._isBeingBuilt = true;
  node.SetActive(attributes.GetBool("active", true));
  node.SetTag(attributes.GetString("tag", Node::UNTAGGED));
  node.SetLocalPosition(attributes.GetVec2("pos"));
  node.SetLocalRotation(attributes.GetFloat("rotation"));
  node.SetLocalScale(attributes.GetVec2("scale", Vec2(1)));
  if (registry.nodeReader) registry.nodeReader(node, attributes);

  // Two passes, so a node's components are all configured before its first child node is made,
  // whatever their order in the XML.
  for (const XmlElement& child : element.children) {
    if (child.name == NODE) continue;
    const std::shared_ptr<Component> component = registry.Make(child.name);
    node.Attach(component);
    component->SetEnabled(child.attributes.GetBool("enabled", true));
    component->Configure(child.attributes);
  }
  for (const XmlElement& child : element.children) {
    if (child.name == NODE) Fill(Node::Create(child.attributes.GetString("name"), &node), child);
  }
}

void Template::CollectBuilt(Node& node, std::vector<std::shared_ptr<Component>>& components) {
  node._isBeingBuilt = false;
  // For a node P with a child C, the list gets C's components and then P's.
  for (const auto& child : node._children) CollectBuilt(*child, components);
  components.insert(components.end(), node._components.begin(), node._components.end());
}

}  // namespace magpie
