/*
 * Serves an XML element's attributes as typed values, each taken out of a map as it is asked for.
 * Flag builds on Integer, Integer and Positive on Number, and Number and Point on Numbers, so they
 * all end in Text, which fills in the $names. Typed readers give nullopt for an absent attribute
 * and throw through Fail for a malformed one. Callers read all they know and then call Finish,
 * which fails on whatever is left in the map.
 */
#include "bake/worlds/reading/source_element.h"

#include <cctype>

#include "bake/pipeline/words.h"

namespace magpie::bake {

SourceElement::SourceElement(const XmlFile& file, pugi::xml_node node, SvgParameters values)
    : _file(&file), _node(node), _values(std::move(values)) {
  // The raw text is kept here. A $name without a value is a fault only once its attribute is read.
  for (const pugi::xml_attribute attribute : node.attributes()) {
    _attributes[attribute.name()] = attribute.value();
  }
}

std::string SourceElement::Substituted(std::string text) const {
  // The search goes on behind the inserted value, so a $ inside a value is not expanded again.
  // With w = 40, "1 $w 2" is cut at 2 to 4 and the search resumes at 4.
  for (size_t start = text.find('$'); start != std::string::npos; start = text.find('$', start)) {
    size_t end = start + 1;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
      ++end;
    const std::string name = text.substr(start + 1, end - start - 1);
    const auto value = _values.find(name);
    if (value == _values.end()) Fail("no <let> or parameter gives ${} a value", name);
    text.replace(start, end - start, value->second);
    start += value->second.size();
  }
  return text;
}

// `values` is a copy that grows with each <let>. A child keeps the values as they stood when it
// was reached, so a <let> cannot change its earlier siblings, nor can its attributes use one
// another.
std::vector<SourceElement> SourceElement::Children(SvgParameters values) const {
  std::vector<SourceElement> children;
  for (const pugi::xml_node node : _node.children()) {
    if (node.type() != pugi::node_element) continue;
    SourceElement child(*_file, node, values);
    if (child.Name() == "let") {
      for (const auto& [name, value] : child.Rest()) values[name] = value;
    } else {
      children.push_back(std::move(child));
    }
  }
  return children;
}

std::optional<std::string> SourceElement::Text(const std::string& name) {
  // Extracting the entry means that a second read of the same name finds nothing.
  auto entry = _attributes.extract(name);
  return entry ? std::optional(Substituted(std::move(entry.mapped()))) : std::nullopt;
}

std::optional<std::vector<float>> SourceElement::Numbers(const std::string& name, size_t count) {
  const std::optional<std::string> text = Text(name);
  if (!text) return std::nullopt;
  std::vector<float> numbers;
  try {
    numbers = ParseNumbers(*text);
  } catch (const std::runtime_error& error) {
    Fail("{}: {}", name, error.what());
  }
  if (numbers.size() != count) Fail("{}=\"{}\" must be {} number(s)", name, *text, count);
  return numbers;
}

std::optional<float> SourceElement::Number(const std::string& name) {
  const auto numbers = Numbers(name, 1);
  return numbers ? std::optional(numbers->front()) : std::nullopt;
}

std::optional<float> SourceElement::Positive(const std::string& name) {
  const std::optional<float> number = Number(name);
  if (number && *number <= 0) Fail("{} must be above 0", name);
  return number;
}

std::optional<int> SourceElement::Integer(const std::string& name, int min, int max) {
  const std::optional<float> number = Number(name);
  if (!number) return std::nullopt;
  // The range is tested on the float, before the cast, since converting a float that an int cannot
  // hold is undefined.
  if (*number != std::round(*number) || *number < static_cast<float>(min) ||
      *number > static_cast<float>(max)) {
    Fail("{} must be a whole number from {} to {}", name, min, max);
  }
  return static_cast<int>(*number);
}

std::optional<bool> SourceElement::Flag(const std::string& name) {
  const std::optional<int> number = Integer(name, 0, 1);
  return number ? std::optional(*number == 1) : std::nullopt;
}

std::optional<Vec2> SourceElement::Point(const std::string& name) {
  const auto numbers = Numbers(name, 2);
  return numbers ? std::optional(Vec2(numbers->front(), numbers->back())) : std::nullopt;
}

std::vector<std::string> SourceElement::Words(const std::string& name) {
  // An absent attribute reads just like an empty one here.
  return Split(Text(name).value_or(""));
}

SvgParameters SourceElement::Rest() {
  for (auto& [name, value] : _attributes) value = Substituted(value);
  // The map is left empty, so Finish passes afterwards.
  return std::exchange(_attributes, {});
}

void SourceElement::Set(const SvgParameters& attributes) {
  // A $name in these is filled in when it is read, with this element's values and not the giver's.
  for (const auto& [name, value] : attributes) _attributes[name] = value;
}

void SourceElement::Finish() const {
  if (!_attributes.empty()) Fail("has no use for the attribute \"{}\"", _attributes.begin()->first);
}

Color SourceElement::ToColor(std::string_view text) const {
  const std::optional<Color> color = Color::Parse(text);
  if (!color) Fail("\"{}\" is not a colour", text);
  return *color;
}

}  // namespace magpie::bake
