/*
 * Converts parsed XML into a tree of Element values and back, and merges such trees for styles and
 * pieces. Attributes stay in a vector in the order they were written; Set overwrites in place or
 * appends, which keeps each name unique as long as changes go through it.
 */
#include "bake/templates/element.h"

#include <algorithm>

#include "bake/pipeline/job.h"
#include "bake/pipeline/xml_file.h"

namespace magpie::bake {
namespace {

Element Convert(const XmlFile& file, pugi::xml_node source) {
  Element element{source.name(), file.Where(source)};
  if (source.type() != pugi::node_element) throw BakeError(element.where, "text outside an attribute");
  for (const pugi::xml_attribute attribute : source.attributes()) {
    // Set would silently replace the first value, so the test has to come before it.
    if (element.Find(attribute.name())) throw BakeError(element.where, "{} is given twice", attribute.name());
    element.Set(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node child : source.children()) element.children.push_back(Convert(file, child));
  return element;
}

}  // namespace

Element Element::Load(Job& job, const std::string& path) {
  const XmlFile file(path, job.Read(path));
  // The parser accepts several elements at the top level, and the conversion below would ignore
  // all but the first.
  if (const pugi::xml_node second = file.Root().next_sibling()) {
    throw BakeError(file.Where(second), "a file has only one root");
  }
  return Convert(file, file.Root());
}

// The pointer leads into the attribute list, so a later Set or Take on this element can invalidate
// it.
const std::string* Element::Find(std::string_view attribute) const {
  for (const auto& [key, value] : attributes) {
    if (key == attribute) return &value;
  }
  return nullptr;
}

void Element::Set(std::string_view attribute, std::string value) {
  const auto found =
      std::ranges::find_if(attributes, [&](const auto& pair) { return pair.first == attribute; });
  if (found == attributes.end()) {
    attributes.emplace_back(attribute, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

std::optional<std::string> Element::Take(std::string_view attribute) {
  const std::string* found = Find(attribute);
  if (!found) return std::nullopt;
  // Copied before the erase, which destroys the string that found points to.
  std::string value = *found;
  std::erase_if(attributes, [&](const auto& pair) { return pair.first == attribute; });
  return value;
}

std::string Element::TakeRequired(std::string_view attribute) {
  std::optional<std::string> value = Take(attribute);
  if (!value) throw BakeError(where, "<{}> needs the attribute \"{}\"", name, attribute);
  return std::move(*value);
}

void Element::Overlay(Element top) {
  for (auto& [attribute, value] : top.attributes) Set(attribute, std::move(value));
  // Components are matched against the children present at the start, so two <Image> in top stay
  // two when this element has none. It is a count because push_back may move the vector; the
  // iterators are made anew for each child.
  const auto ownCount = std::ssize(children);
  for (Element& child : top.children) {
    const auto ownEnd = children.begin() + ownCount;
    const auto same = std::ranges::find(children.begin(), ownEnd, child.name, &Element::name);
    if (child.IsComponent() && same != ownEnd) {
      // A merged component takes the place of the upper one, so later errors point at the line
      // that was laid on top.
      same->where = child.where;
      same->Overlay(std::move(child));
    } else {
      children.push_back(std::move(child));
    }
  }
}

std::string Element::ToXml() const {
  pugi::xml_document document;
  AppendTo(document.root());
  return bake::ToXml(document.document_element());
}

void Element::AppendTo(pugi::xml_node parent) const {
  const pugi::xml_node copy = parent.append_child(name.c_str());
  for (const auto& [attribute, value] : attributes) SetAttribute(copy, attribute.c_str(), value);
  for (const Element& child : children) child.AppendTo(copy);
}

}  // namespace magpie::bake
