/*
 * Keeps a box and a colour for a text and hands both to the label's drawing, along with the node's
 * transform; an animated alpha changes only the stored colour's transparency.
 */
#include "engine/text/world_text.h"

#include "engine/assets/attributes.h"

namespace magpie {

bool WorldText::Animate(std::string_view property, float value) {
  if (property != "alpha") return false;
  _color.a = value;
  return true;
}

void WorldText::Configure(const Attributes& attributes) {
  Renderer::Configure(attributes);
  ConfigureLabel(attributes);
  _box = attributes.GetVec2("box", _box);
  _color = attributes.GetColor("color");
}

void WorldText::Draw(const DrawContext& context) {
  DrawLabel(context.list, Rect::FromCenter(Vec2(0), _box), context.worldToScreen * GetNode().LocalToWorld(),
            _color);
}

}  // namespace magpie
