/*
 * Replaces uses by the children of their pieces and merges styles into the elements that name
 * them. ExpandChildren drives the walk; ExpandUse and ApplyStyles look a definition up and send
 * its content back through the walk one level deeper. Definitions are stored unexpanded, so they
 * may refer to each other in any order. Depth counts nested definitions, not nested elements.
 */
#include "bake/templates/template_expander.h"

#include <algorithm>

#include "bake/pipeline/bake_error.h"
#include "bake/pipeline/words.h"
#include "bake/templates/piece_call.h"

namespace magpie::bake {
namespace {

// Only a definition that leads back to itself nests deeper.
constexpr int MAX_DEPTH = 24;

// A style that names itself is looked up at depths 0 to 24; the lookup at 25 throws and points at
// the definition.
const Element& LookUp(const std::map<std::string, Element>& definitions, std::string_view kind,
                      const std::string& name, const Element& user, int depth) {
  const auto found = definitions.find(name);
  if (found == definitions.end()) throw BakeError(user.where, "there is no {} \"{}\"", kind, name);
  if (depth > MAX_DEPTH) throw BakeError(found->second.where, "the {} \"{}\" uses itself", kind, name);
  return found->second;
}

Element* FindNode(Element& element, const std::string& name) {
  if (const std::string* own = element.Find("name"); element.IsNode() && own && *own == name) return &element;
  for (Element& child : element.children) {
    if (Element* found = FindNode(child, name)) return found;
  }
  return nullptr;
}

// Does not look inside components, so their children may have other names.
void RequireOnlyNodesAndComponents(const Element& node) {
  for (const Element& child : node.children) {
    if (!child.IsNode() && !child.IsComponent())
      throw BakeError(child.where, "<{}> cannot stand here", child.name);
    if (child.Find("slot")) throw BakeError(child.where, "only a child of a <use> can name a slot");
    if (child.IsNode()) RequireOnlyNodesAndComponents(child);
  }
}

}  // namespace

void TemplateExpander::TakeDefinitions(Element& holder) {
  for (Element& child : std::exchange(holder.children, {})) {
    if (child.name != "style" && child.name != "piece") {
      holder.children.push_back(std::move(child));
      continue;
    }
    // The name is taken out before storing. Left in, it would be laid over the node that uses the
    // style, or become a parameter of the piece.
    const std::string name = child.TakeRequired("name");
    const auto [entry, isNew] = (child.name == "style" ? _styles : _pieces).emplace(name, child);
    if (!isNew) throw BakeError(child.where, "\"{}\" is already defined at {}", name, entry->second.where);
  }
}

Element TemplateExpander::ExpandFile(Element root) const {
  // Wrapping a lone root lets a <use> at the top be expanded like any other child.
  if (root.name != "template") root = Element{"template", root.where, {}, {root}};
  // The copy keeps the file's definitions out of the shared ones. As it starts with those, a file
  // cannot redefine a shared name.
  TemplateExpander local = *this;
  local.TakeDefinitions(root);
  local.ExpandChildren(root, 0);
  if (root.children.size() != 1 || !root.children.front().IsNode()) {
    throw BakeError(root.where, "a template is exactly one node");
  }
  RequireOnlyNodesAndComponents(root);
  return root;
}

void TemplateExpander::ExpandChildren(Element& element, int depth) const {
  for (Element& child : std::exchange(element.children, {})) {
    if (child.name == "use") {
      std::ranges::move(ExpandUse(std::move(child), depth), std::back_inserter(element.children));
    } else {
      // Children are expanded before the styles are merged, because the merge matches components
      // by name and could not match a <use>.
      ExpandChildren(child, depth);
      ApplyStyles(child, depth);
      element.children.push_back(std::move(child));
    }
  }
}

void TemplateExpander::ApplyStyles(Element& element, int depth) const {
  const std::optional<std::string> names = element.Take("style");
  if (!names) return;
  // Starts empty and takes the styles from left to right, then the element itself. With style="big
  // red" a color in "red" beats one in "big", and the element's own color beats both.
  Element styled{element.name, element.where};
  for (const std::string& name : Split(*names)) {
    Element style = LookUp(_styles, "style", name, element, depth);
    if (element.IsComponent() && !style.children.empty()) {
      throw BakeError(element.where, "the style \"{}\" has components, so it belongs on a node", name);
    }
    ExpandChildren(style, depth + 1);
    ApplyStyles(style, depth + 1);
    styled.Overlay(std::move(style));
  }
  styled.Overlay(std::move(element));
  element = std::move(styled);
}

std::vector<Element> TemplateExpander::ExpandUse(Element use, int depth) const {
  const Element& piece = LookUp(_pieces, "piece", use.TakeRequired("piece"), use, depth);
  Element body{.children = PieceCall(piece, use).Body()};
  ExpandChildren(body, depth + 1);
  // With nothing left for a root, the piece may have several children or none.
  if (use.attributes.empty() && use.children.empty()) return std::move(body.children);

  if (body.children.size() != 1) {
    throw BakeError(use.where, "the piece has no single root, so it takes only its parameters and slots");
  }
  Element& root = body.children.front();
  // What remains was written by the user of the piece, so it is expanded at the user's depth.
  ExpandChildren(use, depth);
  ApplyStyles(use, depth);
  // Edits are applied before the remaining children join the root, so they cannot land on a node
  // that this use adds.
  for (Element& child : std::exchange(use.children, {})) {
    if (child.name != "edit") {
      use.children.push_back(std::move(child));
      continue;
    }
    const std::string name = child.TakeRequired("node");
    Element* target = FindNode(root, name);
    if (!target) throw BakeError(child.where, "the piece has no node \"{}\"", name);
    target->Overlay(std::move(child));
  }
  root.Overlay(std::move(use));
  return std::move(body.children);
}

}  // namespace magpie::bake
