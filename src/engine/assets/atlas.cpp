#include "engine/assets/atlas.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/checksum.h"
#include "engine/assets/xml_element.h"

namespace magpie {
namespace {

std::vector<float> GetFour(const Attributes& attributes, std::string_view name) {
  std::vector<float> numbers = attributes.GetFloats(name);
  if (numbers.size() != 4) attributes.Reject(name);
  return numbers;
}

// The renderer fetches the pixels much later, when nobody could be told of a fault, so they are checked here.
std::shared_ptr<Texture> ReadPage(const Attributes& page, const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / page.GetString("file");
  if (fmt::to_string(Checksum(ReadWholeFile(file))) != page.GetString("checksum")) {
    throw std::runtime_error(fmt::format("the page {} is damaged", file.string()));
  }
  return std::make_shared<Texture>(file);
}

Sprite ReadSprite(const Attributes& attributes, const Texture& page) {
  constexpr float PAGE_SIZE = Texture::SIZE;
  Sprite sprite{.name = attributes.GetString("name"), .texture = &page};

  const std::vector<float> rect = GetFour(attributes, "rect");
  sprite.size = {rect[2], rect[3]};
  if (sprite.size.x <= 0 || sprite.size.y <= 0) attributes.Reject("rect");
  sprite.uvBottomLeft = Vec2(rect[0], rect[1] + sprite.size.y) / PAGE_SIZE;
  sprite.uvTopRight = Vec2(rect[0] + sprite.size.x, rect[1]) / PAGE_SIZE;

  sprite.pivot = attributes.GetVec2("pivot", sprite.pivot);
  sprite.pixelsPerUnit = attributes.GetFloat("ppu");
  if (sprite.pixelsPerUnit <= 0) attributes.Reject("ppu");
  const std::vector<float> border = GetFour(attributes, "border");
  sprite.border = {border[0], border[1], border[2], border[3]};

  const std::vector<float> outline = attributes.GetFloats("outline");
  if (outline.size() % 2 != 0) attributes.Reject("outline");
  for (std::size_t i = 0; i < outline.size(); i += 2) sprite.outline.emplace_back(outline[i], outline[i + 1]);
  return sprite;
}

}  // namespace

std::shared_ptr<Asset> Atlas::Decode(const AssetFile& file) {
  const XmlElement root = XmlElement::Parse(file.bytes);
  if (root.name != "atlas") throw std::runtime_error("it is not an atlas");

  auto atlas = std::make_shared<Atlas>();
  for (const XmlElement& page : root.children) {
    const Texture& texture = *atlas->_pages.emplace_back(ReadPage(page.attributes, file.path.parent_path()));
    for (const XmlElement& element : page.children) {
      const Sprite sprite = ReadSprite(element.attributes, texture);
      atlas->_sprites.emplace(sprite.name, sprite);
    }
  }
  return atlas;
}

void Atlas::OnLoaded() {
  for (const auto& page : _pages) page->Announce();
}

}  // namespace magpie
