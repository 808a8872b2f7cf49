// Fills in a piece for one <use> of it: its $parameters, its conditions and its slots.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/templates/element.h"

namespace magpie::bake {

class PieceCall {
public:
  // Takes from `use` the attributes that are parameters and the children that go into slots; what is left of
  // it is meant for the piece's root. Throws BakeError for a child that names a slot which the piece lacks.
  PieceCall(const Element& piece, Element& use);

  // The piece's children, filled in. Throws BakeError for a parameter with neither a value nor a default.
  std::vector<Element> Body() const;

private:
  void Survey(const Element& element);
  void Append(Element element, std::vector<Element>& siblings) const;
  std::string Substitute(const std::string& text) const;

  const Element& _piece;
  std::string _where;
  std::set<std::string> _parameters;
  std::map<std::string, std::string> _values;
  std::map<std::string, std::vector<Element>> _slots;
};

}  // namespace magpie::bake
