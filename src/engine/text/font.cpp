/*
 * Keeps a font's own face at the front of a list of raw pointers, with its fallbacks' faces behind
 * it; holding the fallback fonts themselves keeps those pointers valid.
 */
#include "engine/text/font.h"

#include "engine/text/font_face.h"

namespace magpie {

std::shared_ptr<Asset> Font::Decode(const AssetFile& file) {
  return std::make_shared<Font>(file.bytes);
}

Font::Font(std::string file) : _face(std::make_unique<FontFace>(std::move(file))), _faces{_face.get()} {}

Font::~Font() = default;

void Font::SetFallbacks(std::vector<std::shared_ptr<Font>> fallbacks) {
  std::erase(fallbacks, nullptr);
  // An unchanged list stops here, so listeners are not called for nothing.
  if (fallbacks == _fallbacks) return;
  _fallbacks = std::move(fallbacks);
  _faces.resize(1);
  for (const auto& fallback : _fallbacks) _faces.push_back(fallback->_face.get());
  fallbacksChanged.Invoke();
}

}  // namespace magpie
