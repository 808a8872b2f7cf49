/*
 * Turns an atlas document and the pixel file beside it into textures and the sprites cut from
 * them. Decode checks the pixel file, then walks the texture elements in order, since each one's
 * levels start where the previous one's ended. Sprites point to textures that the atlas owns, and
 * textures refer to its open file, so neither may outlive it.
 */
#include "engine/assets/atlas.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/checksum.h"
#include "engine/assets/xml_element.h"

namespace magpie {
namespace {

// Twice what the largest texture takes uncompressed.
constexpr float MOST_LEVEL_BYTES = 8 << 20;

// An absent attribute reads as no numbers and is refused too, so rect and border are required.
std::vector<float> GetFour(const Attributes& attributes, std::string_view name) {
  std::vector<float> numbers = attributes.GetFloats(name);
  if (numbers.size() != 4) attributes.Reject(name);
  return numbers;
}

// Where a texture's levels lie, when the first starts there.
StoredTexture::Offsets ReadOffsets(const Attributes& attributes, uint32_t start) {
  const std::vector<float> lengths = attributes.GetFloats("bytes");
  if (lengths.size() != Texture::DETAIL_LEVELS) attributes.Reject("bytes");
  // Lengths 100 50 20 10 5 from start 0 give 0 100 150 170 180 185, and the next texture starts at
  // 185.
  StoredTexture::Offsets offsets{start};
  for (size_t level = 0; level < lengths.size(); ++level) {
    // Put as a negation so that NaN is refused too.
    if (!(lengths[level] > 0 && lengths[level] < MOST_LEVEL_BYTES)) attributes.Reject("bytes");
    offsets[level + 1] = offsets[level] + static_cast<uint32_t>(lengths[level]);
  }
  return offsets;
}

Sprite ReadSprite(const Attributes& attributes, const Texture& texture) {
  Sprite sprite{.name = attributes.GetString("name"), .texture = &texture};

  const std::vector<float> rect = GetFour(attributes, "rect");
  sprite.size = {rect[2], rect[3]};
  if (sprite.size.x <= 0 || sprite.size.y <= 0) attributes.Reject("rect");
  // The rect is x, y, width and height from the texture's top left, so the bottom edge has the
  // larger v. In a 256 by 128 texture, 64 32 32 16 gives (0.25, 0.375) and (0.375, 0.25).
  sprite.uvBottomLeft = Vec2(rect[0], rect[1] + sprite.size.y) / texture.Size();
  sprite.uvTopRight = Vec2(rect[0] + sprite.size.x, rect[1]) / texture.Size();

  sprite.pivot = attributes.GetVec2("pivot", sprite.pivot);
  sprite.pixelsPerUnit = attributes.GetFloat("ppu");
  if (sprite.pixelsPerUnit <= 0) attributes.Reject("ppu");
  const std::vector<float> border = GetFour(attributes, "border");
  sprite.border = {border[0], border[1], border[2], border[3]};
  if (attributes.Has("faint")) {
    const std::vector<float> faint = GetFour(attributes, "faint");
    // Left plus right must stay below the width: of 10 pixels, 4 and 5 pass, 4 and 6 do not.
    if (std::ranges::min(faint) < 0 || faint[0] + faint[2] >= sprite.size.x ||
        faint[1] + faint[3] >= sprite.size.y)
      attributes.Reject("faint");
    sprite.faint = {faint[0], faint[1], faint[2], faint[3]};
  }

  const std::vector<float> outline = attributes.GetFloats("outline");
  if (outline.size() % 2 != 0) attributes.Reject("outline");
  for (std::size_t i = 0; i < outline.size(); i += 2) sprite.outline.emplace_back(outline[i], outline[i + 1]);
  return sprite;
}

}  // namespace

std::shared_ptr<Asset> Atlas::Decode(const AssetFile& file) {
  const XmlElement root = XmlElement::Parse(file.bytes);
  if (root.name != "atlas") throw std::runtime_error("it is not an atlas");

  // The renderer fetches the pixels much later, when nobody could be told of a fault, so they are checked
  // here.
  const std::filesystem::path pixels = std::filesystem::path(file.path).replace_extension(".pixels");
  if (fmt::to_string(Checksum(ReadWholeFile(pixels))) != root.attributes.GetString("checksum")) {
    throw std::runtime_error(fmt::format("{} is damaged", pixels.string()));
  }

  auto atlas = std::make_shared<Atlas>(pixels);
  StoredTexture::Offsets offsets{};
  for (const XmlElement& stored : root.children) {
    const Vec2 size = stored.attributes.GetVec2("size");
    if (!Rect{Vec2(1), Vec2(Texture::LONGEST_SIDE)}.Contains(size)) stored.attributes.Reject("size");
    offsets = ReadOffsets(stored.attributes, offsets.back());
    // A deque does not move its elements when it grows at the end, so the pointers in earlier
    // sprites stay valid.
    const Texture& texture = atlas->_textures.emplace_back(size.x, size.y, atlas->_pixels, offsets);
    for (const XmlElement& element : stored.children) {
      const Sprite sprite = ReadSprite(element.attributes, texture);
      // Of two sprites with the same name the first stays.
      atlas->_sprites.emplace(sprite.name, sprite);
    }
  }
  return atlas;
}

}  // namespace magpie
