// Reads the rectangle of a template's node from the `node` element: anchor, pivot, pos, size and margin, as
// docs/templates.md describes them.
#pragma once

namespace magpie {

class Attributes;
class Node;

// Does nothing unless the node has one of the attributes, or its parent has a rectangle.
void ReadRectAttributes(Node& node, const Attributes& attributes);

}  // namespace magpie
