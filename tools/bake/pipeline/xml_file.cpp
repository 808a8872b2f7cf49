/*
 * Parses XML with pugixml and turns the byte offsets that it gives back into line numbers for
 * error messages; two free functions print and edit elements.
 */
#include "bake/pipeline/xml_file.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "bake/pipeline/bake_error.h"

namespace magpie::bake {

XmlFile::XmlFile(std::string path, std::string text) : _path(std::move(path)), _text(std::move(text)) {
  // load_buffer parses a copy, so _text stays as it was and offsets into it remain valid.
  const pugi::xml_parse_result result = _document.load_buffer(_text.data(), _text.size());
  if (!result) throw BakeError(WhereOffset(result.offset), "{}", result.description());
}

std::string XmlFile::Where(pugi::xml_node element) const {
  return WhereOffset(element.offset_debug());
}

std::string XmlFile::WhereOffset(std::ptrdiff_t offset) const {
  // A negative offset means that pugixml knows no position, which leaves only the path to name.
  if (offset < 0) return _path;
  return fmt::format("{}:{}", _path, 1 + std::ranges::count(std::string_view(_text).substr(0, offset), '\n'));
}

std::string ToXml(pugi::xml_node element, unsigned format) {
  std::ostringstream text;
  element.print(text, "  ", format);
  return std::move(text).str();
}

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
  pugi::xml_attribute attribute = element.attribute(name);
  if (!attribute) attribute = element.append_attribute(name);
  attribute.set_value(value.c_str());
}

}  // namespace magpie::bake
