// A parsed XML file of the content that can say where each of its elements stands.
#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace magpie::bake {

class XmlFile {
public:
  // Throws BakeError, with the line, when the text is not well-formed.
  XmlFile(std::string path, std::string text);

  const std::string& Path() const { return _path; }
  pugi::xml_node Root() const { return _document.document_element(); }
  // "templates/modal_win.xml:12", for an element of this file.
  std::string Where(pugi::xml_node element) const;

private:
  std::string WhereOffset(std::ptrdiff_t offset) const;

  std::string _path;
  std::string _text;
  pugi::xml_document _document;
};

// An element with all below it as text.
std::string ToXml(pugi::xml_node element, unsigned format = pugi::format_indent);

// Adds the attribute or replaces its value.
void SetAttribute(pugi::xml_node element, const char* name, const std::string& value);

}  // namespace magpie::bake
