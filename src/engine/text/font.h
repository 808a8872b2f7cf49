// A typeface that texts are set in, with the fonts that supply the characters it lacks. Texts set themselves
// again when that list changes. A character that none of them has is left blank.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/event.h"

namespace magpie {

class FontFace;

class Font : public Asset {
public:
  // The font of a text that names none.
  static constexpr std::string_view DEFAULT_KEY = "font_latin";

  static std::shared_ptr<Asset> Decode(const AssetFile& file);

  // Takes the bytes of an OpenType file; throws std::runtime_error when they are none.
  explicit Font(std::string file);
  ~Font() override;

  const std::vector<std::shared_ptr<Font>>& Fallbacks() const { return _fallbacks; }
  // Null entries are dropped. A fallback's own fallbacks are not used.
  void SetFallbacks(std::vector<std::shared_ptr<Font>> fallbacks);

  // This font's face and then those of the fallbacks; valid until they change.
  std::span<FontFace* const> Faces() const { return _faces; }

  Event<> fallbacksChanged;

private:
  std::unique_ptr<FontFace> _face;
  std::vector<std::shared_ptr<Font>> _fallbacks;
  std::vector<FontFace*> _faces;
};

}  // namespace magpie
