// Turns a picture of the content into plain, self-contained SVG (see Svg for what content may write).
#pragma once

#include <set>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "bake/pictures/svg.h"

namespace magpie::bake {

class XmlFile;

class SvgExpander {
public:
  explicit SvgExpander(Job& job) : _job(job) {}

  // Both append an <svg> element that has a viewBox to `parent` and give it.
  pugi::xml_node AppendSource(pugi::xml_node parent, std::string_view source, const SvgParameters& arguments);
  pugi::xml_node AppendFile(pugi::xml_node parent, const XmlFile& file, const SvgParameters& arguments);

  // Throws BakeError for an argument that nothing appended so far has asked for: it is probably misspelt.
  void RequireUsed(std::string_view source, const SvgParameters& arguments) const;

  const std::set<std::string>& Sources() const { return _sources; }

private:
  struct Scope {
    const XmlFile& file;
    SvgParameters parameters;
    std::string idPrefix;
  };

  pugi::xml_node AppendElement(pugi::xml_node parent, pugi::xml_node element, Scope scope);
  void ReplaceImage(pugi::xml_node image, const Scope& scope);
  std::string Expand(std::string_view attribute, std::string_view value, const Scope& scope);

  Job& _job;
  std::set<std::string> _usedParameters;
  std::set<std::string> _sources;
  std::set<std::string> _open;  // The files being expanded, to catch one that shows itself.
  int _fileCount = 0;
};

}  // namespace magpie::bake
