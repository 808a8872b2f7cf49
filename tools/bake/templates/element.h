// An element of a template on its way through the bake. It remembers where it was written, wherever styles
// and pieces take it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_node;
}

namespace magpie::bake {

class Job;

struct Element {
  std::string name;
  std::string where;  // "templates/shared/dialog.xml:12"
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<Element> children;

  // The root of a content file. Throws BakeError for malformed XML, loose text and a doubled attribute.
  static Element Load(Job& job, const std::string& path);

  bool IsNode() const { return name == "node"; }
  bool IsComponent() const { return name.front() >= 'A' && name.front() <= 'Z'; }

  // Null when there is no such attribute.
  const std::string* Find(std::string_view attribute) const;
  void Set(std::string_view attribute, std::string value);
  // Removes an attribute and gives its value.
  std::optional<std::string> Take(std::string_view attribute);
  // The same, but throws BakeError when it is missing.
  std::string TakeRequired(std::string_view attribute);

  // Lays another element over this one: its attributes win, its components are laid over those of the same
  // name, and its other children follow those that are there.
  void Overlay(Element top);

  std::string ToXml() const;

private:
  void AppendTo(pugi::xml_node parent) const;
};

}  // namespace magpie::bake
