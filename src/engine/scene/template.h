// A tree of nodes and components to make copies of, read from XML:
//
//   <template requires="atlas_ui">
//     <node name="marker" pos="0 2" scale="0.5" rotation="15" tag="Target" active="false">
//       <SpriteRenderer sprite="atlas_ui/cross" enabled="true"/>
//       <node name="child"/>
//
// Any element other than `node` is a component of the ComponentRegistry, and its attributes go to Configure.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/xml_element.h"

namespace magpie {

class Component;
class Node;

class Template : public Asset {
public:
  static std::shared_ptr<Asset> Decode(const AssetFile& file);

  // Throws std::runtime_error unless the text is a `template` element with one `node` in it.
  explicit Template(std::string_view xml);

  std::vector<std::string> Requirements() const override { return _document.Requirements(); }

  // A new copy, whose hooks have run up to OnEnable. Throws std::runtime_error, and leaves nothing behind,
  // for an unknown component or an unreadable attribute, and TaskCancelled when the parent is destroyed.
  Node& Instantiate(Node* parent = nullptr) const;
  // Makes a root of each child of the template's root.
  void InstantiateAsScene() const;

private:
  std::vector<Node*> Build(std::span<const XmlElement> elements, Node* parent) const;
  static void Fill(Node& node, const XmlElement& element);
  static void CollectBuilt(Node& node, std::vector<std::shared_ptr<Component>>& components);

  XmlElement _document;
};

}  // namespace magpie
