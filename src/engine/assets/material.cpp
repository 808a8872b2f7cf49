/*
 * Decodes the root element's attributes into named floats, and lets slots share one material until
 * a slot changes a value.
 */
#include "engine/assets/material.h"

#include "engine/assets/xml_element.h"

namespace magpie {

std::shared_ptr<Asset> Material::Decode(const AssetFile& file) {
  const XmlElement root = XmlElement::Parse(file.bytes);
  auto material = std::make_shared<Material>();
  for (const auto& [name, text] : root.attributes.All()) {
    // The requires attribute lists asset keys, which GetFloat would refuse as numbers.
    if (name != "requires") material->SetFloat(name, root.attributes.GetFloat(name));
  }
  return material;
}

float Material::GetFloat(std::string_view name, float fallback) const {
  const auto found = _floats.find(name);
  return found == _floats.end() ? fallback : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
  if (const auto found = _floats.find(name); found != _floats.end()) {
    found->second = value;
  } else {
    _floats.emplace(name, value);
  }
}

void MaterialSlot::Share(std::shared_ptr<Material> material) {
  _material = std::move(material);
  // Makes the next SetFloat copy the material instead of writing into one that others draw with.
  _isOwn = false;
}

void MaterialSlot::SetFloat(std::string_view name, float value) {
  if (!_isOwn) {
    // An empty slot starts from a material without floats.
    _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
    _isOwn = true;
  }
  _material->SetFloat(name, value);
}

}  // namespace magpie
