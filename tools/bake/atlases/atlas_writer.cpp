/*
 * Checks a set of sprites, compresses their detail levels in parallel and writes two files that
 * belong together. The .pixels file is all the compressed levels end to end, with no separators.
 * The .atlas file is XML that lists the textures in the same order, with the byte length of each
 * level, so order and lengths are what locates a level. A checksum of the pixels goes into the
 * XML.
 */
#include "bake/atlases/atlas_writer.h"

#include <algorithm>
#include <set>

#include "bake/atlases/outline.h"
#include "bake/atlases/stored_levels.h"
#include "bake/pipeline/job.h"
#include "bake/pipeline/xml_file.h"
#include "engine/assets/checksum.h"

namespace magpie::bake {
namespace {

// Runs before any compression, so a bad set fails early. Names and aliases share one set across
// the whole atlas, so an alias may not repeat another sprite's name either. The set holds views
// into the sprites' own strings.
void Validate(std::string_view key, const std::vector<AtlasSprite>& sprites) {
  std::set<std::string_view> names;
  for (const AtlasSprite& sprite : sprites) {
    const std::string where = fmt::format("{}/{}", key, sprite.name);
    const int width = sprite.bitmap.Width(), height = sprite.bitmap.Height();
    // Asking also records the name, so each name must be asked about just once.
    const auto isTaken = [&](const std::string& name) { return !names.insert(name).second; };
    if (isTaken(sprite.name) || std::ranges::any_of(sprite.aliases, isTaken))
      throw BakeError(where, "two sprites have this name");
    if (std::min(width, height) < 1 || std::max(width, height) > Texture::LONGEST_SIDE) {
      throw BakeError(where, "{} x {} pixels; a side must be 1 to {}", width, height, Texture::LONGEST_SIDE);
    }
  }
}

// How far in from each side the picture is at most half opaque, in pixels: its shadow and its soft edges. A
// picture that is faint all over has none.
Sprite::Border FaintMargins(const Bitmap& bitmap, const PixelRect& shown) {
  constexpr int HALF_OPAQUE = 128;
  // The bounds start inside out, and the first pixel that is opaque enough pulls all four into
  // place. If there is none, right stays below left, which is the test after the loops.
  int left = shown.Right(), top = shown.Bottom(), right = shown.x - 1, bottom = shown.y - 1;
  for (int y = shown.y; y < shown.Bottom(); ++y) {
    for (int x = shown.x; x < shown.Right(); ++x) {
      if (bitmap.Alpha(x, y) < HALF_OPAQUE) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < left) return {};
  // The bounds are inclusive, hence the - 1. With 10 columns shown from 0 and solid ones from 2 to
  // 7, left is 2 and right is 10 - 1 - 7 = 2.
  return {static_cast<float>(left - shown.x), static_cast<float>(top - shown.y),
          static_cast<float>(shown.Right() - 1 - right), static_cast<float>(shown.Bottom() - 1 - bottom)};
}

void Describe(const AtlasSprite& sprite, pugi::xml_node element) {
  const auto [left, top, right, bottom] = sprite.border;
  const PixelRect shown = sprite.Shown();
  SetAttribute(element, "name", sprite.name);
  SetAttribute(element, "rect", fmt::format("{} {} {} {}", shown.x, shown.y, shown.width, shown.height));
  SetAttribute(element, "pivot", fmt::format("{} {}", sprite.pivot.x, sprite.pivot.y));
  SetAttribute(element, "ppu", fmt::to_string(sprite.pixelsPerUnit));
  SetAttribute(element, "border", fmt::format("{} {} {} {}", left, top, right, bottom));
  const Sprite::Border faint = FaintMargins(sprite.bitmap, shown);
  SetAttribute(element, "faint",
               fmt::format("{} {} {} {}", faint.left, faint.top, faint.right, faint.bottom));

  std::vector<float> outline;
  // The outline is traced on the shown part alone and stored as shares of its size, so margin
  // pixels neither widen nor shift it. An empty outline gives an empty attribute.
  for (const Vec2 point : TightOutline(sprite.bitmap.Cropped(shown))) {
    outline.insert(outline.end(), {point.x / shown.width, point.y / shown.height});
  }
  SetAttribute(element, "outline", fmt::format("{:.4f}", fmt::join(outline, " ")));
  // Has to come last: each copy takes over all the attributes set above, and only its name is
  // replaced.
  for (const std::string& alias : sprite.aliases)
    SetAttribute(element.parent().append_copy(element), "name", alias);
}

}  // namespace

void WriteAtlas(Job& job, std::string_view key, const std::vector<AtlasSprite>& sprites) {
  Validate(key, sprites);
  std::vector<StoredLevels> stored(sprites.size());
  // Each task fills its own slot, and the loop below joins the slots in sprite order, so the file
  // does not depend on which task ends first.
  job.ForEach(sprites.size(), [&](std::size_t i) { stored[i] = StoreLevels(sprites[i].bitmap); });

  pugi::xml_document document;
  pugi::xml_node atlas = document.append_child("atlas");
  std::string pixels;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    std::vector<std::size_t> lengths;
    for (const std::string& level : stored[i]) {
      // Nothing else marks where a level ends. If the first sprite's levels come to 1300 bytes,
      // the second sprite's begin at offset 1300.
      lengths.push_back(level.size());
      pixels += level;
    }
    pugi::xml_node texture = atlas.append_child("texture");
    SetAttribute(texture, "size",
                 fmt::format("{} {}", sprites[i].bitmap.Width(), sprites[i].bitmap.Height()));
    SetAttribute(texture, "bytes", fmt::to_string(fmt::join(lengths, " ")));
    Describe(sprites[i], texture.append_child("sprite"));
  }
  // Taken once the loop has appended every level, since it covers the whole of the pixels.
  SetAttribute(atlas, "checksum", fmt::to_string(Checksum(pixels)));
  job.Write(fmt::format("{}.pixels", key), pixels);
  job.Write(fmt::format("{}.atlas", key), ToXml(atlas));
}

}  // namespace magpie::bake
