// An XML document as plain data: elements and their attributes, without text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/attributes.h"

namespace magpie {

struct XmlElement {
  // The root element. Throws std::runtime_error for malformed text.
  static XmlElement Parse(std::string_view text);

  // The asset keys that the bake has listed in the `requires` attribute of a root element.
  std::vector<std::string> Requirements() const;

  std::string name;
  Attributes attributes;
  std::vector<XmlElement> children;
};

}  // namespace magpie
