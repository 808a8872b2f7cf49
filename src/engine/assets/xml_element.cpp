/*
 * Parses XML with pugixml and copies the tree into plain strings, so that nothing refers to the
 * parser's document once Parse returns.
 */
#include "engine/assets/xml_element.h"

#include <iterator>
#include <sstream>

#include <pugixml.hpp>

namespace magpie {
namespace {

XmlElement Convert(const pugi::xml_node& node) {
  Attributes::List attributes;
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    attributes.emplace_back(attribute.name(), attribute.value());
  }
  XmlElement element{node.name(), Attributes(std::move(attributes))};
  for (const pugi::xml_node& child : node.children()) {
    // Text and comments are nodes too, and are dropped here.
    if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
  }
  return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view text) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  // Text without any element is an error to pugixml as well, so there is a root to convert below.
  if (!result) throw std::runtime_error(std::string("Malformed XML: ") + result.description());
  return Convert(document.document_element());
}

std::vector<std::string> XmlElement::Requirements() const {
  std::istringstream keys(attributes.GetString("requires"));
  // Splits at white space; an absent attribute gives no keys.
  return {std::istream_iterator<std::string>(keys), {}};
}

}  // namespace magpie
