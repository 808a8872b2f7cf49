// An element of a world or level file, with typed access to its attributes. It remembers which attributes
// were asked for, so that a misspelt one is a fault. Every fault is a BakeError that names the file and the
// line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/pictures/svg.h"
#include "bake/pipeline/bake_error.h"
#include "bake/pipeline/xml_file.h"
#include "engine/core/color.h"

namespace magpie::bake {

class SourceElement {
public:
  // "$name" in an attribute stands for that entry of `values`. The file must outlive the element.
  SourceElement(const XmlFile& file, pugi::xml_node node, SvgParameters values = {});

  std::string_view Name() const { return _node.name(); }
  std::string Where() const { return _file->Where(_node); }
  std::string_view Content() const { return _node.text().get(); }
  const SvgParameters& Values() const { return _values; }
  // With the values of this element, and those that each <let> among them adds for the ones after it.
  std::vector<SourceElement> Children() const { return Children(_values); }
  std::vector<SourceElement> Children(SvgParameters values) const;

  // Each of these uses the attribute up.
  std::optional<std::string> Text(const std::string& name);
  std::optional<float> Number(const std::string& name);
  std::optional<float> Positive(const std::string& name);
  std::optional<int> Integer(const std::string& name, int min, int max);
  std::optional<bool> Flag(const std::string& name);
  std::optional<Vec2> Point(const std::string& name);
  std::optional<std::vector<float>> Numbers(const std::string& name, size_t count);
  std::vector<std::string> Words(const std::string& name);
  // All that are left.
  SvgParameters Rest();

  // Adds attributes, replacing any of the same name.
  void Set(const SvgParameters& attributes);
  // Fails when an attribute is left.
  void Finish() const;

  template <class T>
  T Required(std::optional<T> value, std::string_view name) const {
    if (!value) Fail("needs the attribute \"{}\"", name);
    return std::move(*value);
  }
  Color ToColor(std::string_view text) const;

  template <class... Arguments>
  [[noreturn]] void Fail(fmt::format_string<Arguments...> fault, Arguments&&... arguments) const {
    throw BakeError(Where(), "<{}> {}", Name(), fmt::format(fault, std::forward<Arguments>(arguments)...));
  }

private:
  std::string Substituted(std::string text) const;

  const XmlFile* _file;
  pugi::xml_node _node;
  SvgParameters _values;
  SvgParameters _attributes;
};

}  // namespace magpie::bake
