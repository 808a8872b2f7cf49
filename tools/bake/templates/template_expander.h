// Knows styles and pieces by name, and expands them until only nodes and components are left. The syntax is
// in content/templates/README.md. Every fault is a BakeError.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/templates/element.h"

namespace magpie::bake {

class TemplateExpander {
public:
  // Learns the <style> and <piece> children of an element, and removes them from it.
  void TakeDefinitions(Element& holder);

  // Gives a <template> with one node in it, for a file whose root is a <template>, a <node> or a <use>.
  // Definitions in the file hold for it alone.
  Element ExpandFile(Element root) const;

private:
  using Definitions = std::map<std::string, Element>;

  void ExpandChildren(Element& element, int depth) const;
  void ApplyStyles(Element& element, int depth) const;
  std::vector<Element> ExpandUse(Element use, int depth) const;

  Definitions _styles;
  Definitions _pieces;
};

}  // namespace magpie::bake
