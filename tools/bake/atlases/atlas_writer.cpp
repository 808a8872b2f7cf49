#include "bake/atlases/atlas_writer.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "bake/atlases/outline.h"
#include "bake/atlases/page_packer.h"
#include "bake/pipeline/job.h"
#include "bake/pipeline/xml_file.h"
#include "engine/assets/checksum.h"

namespace magpie::bake {
namespace {

// One pixel of the second mip level. Sprites start on this grid and have this much of their own edge repeated
// around them, so that no level mixes neighbours and a stretched edge does not fade.
constexpr int PADDING = 4;

struct Placement {
  const AtlasSprite* sprite = nullptr;
  PixelRect cell;  // With the padding, which may hang over the page's edge.
};

using Page = std::vector<Placement>;

int CellLength(int pixels) {
  return (pixels + PADDING - 1) / PADDING * PADDING + 2 * PADDING;
}

// The renderer keeps reduced pages side by side, so a page's edge needs padding too. Only a sprite that is about
// as long as the page goes without.
int Overhang(int cellLength) {
  return cellLength > PAGE_SIZE ? PADDING : 0;
}

void Validate(std::string_view key, const std::vector<AtlasSprite>& sprites) {
  std::set<std::string_view> names;
  for (const AtlasSprite& sprite : sprites) {
    const std::string where = fmt::format("{}/{}", key, sprite.name);
    const int width = sprite.bitmap.Width(), height = sprite.bitmap.Height();
    const auto isTaken = [&](const std::string& name) { return !names.insert(name).second; };
    if (isTaken(sprite.name) || std::ranges::any_of(sprite.aliases, isTaken)) throw BakeError(where, "two sprites have this name");
    if (std::min(width, height) < 1 || std::max(width, height) > PAGE_SIZE) {
      throw BakeError(where, "{} x {} pixels; a side must be 1 to {}", width, height, PAGE_SIZE);
    }
  }
}

std::vector<Page> Pack(const std::vector<AtlasSprite>& sprites) {
  std::vector<const AtlasSprite*> queue;
  queue.reserve(sprites.size());
  for (const AtlasSprite& sprite : sprites) queue.push_back(&sprite);
  std::ranges::sort(queue, {}, [](const AtlasSprite* sprite) {
    const int longest = std::max(sprite->bitmap.Width(), sprite->bitmap.Height());
    return std::tuple(sprite->group, -longest, std::string_view(sprite->name));
  });

  std::vector<Page> pages;
  std::vector<PagePacker> packers;
  std::size_t firstOpenPage = 0;
  const AtlasSprite* previous = nullptr;
  for (const AtlasSprite* sprite : queue) {
    if (previous && previous->group != sprite->group) firstOpenPage = pages.size() - 1;
    previous = sprite;
    for (std::size_t page = firstOpenPage;; ++page) {
      if (page == pages.size()) {
        pages.emplace_back();
        packers.emplace_back(PAGE_SIZE);
      }
      const int width = CellLength(sprite->bitmap.Width()), height = CellLength(sprite->bitmap.Height());
      const auto room = packers[page].Take(std::min(width, PAGE_SIZE), std::min(height, PAGE_SIZE));
      if (!room) continue;
      pages[page].push_back({sprite, {room->x - Overhang(width), room->y - Overhang(height), width, height}});
      break;
    }
  }
  return pages;
}

Bitmap Compose(const Page& page) {
  Bitmap pixels(PAGE_SIZE, PAGE_SIZE);
  for (const auto& [sprite, cell] : page) {
    const Bitmap& source = sprite->bitmap;
    for (int y = std::max(cell.y, 0); y < std::min(cell.Bottom(), PAGE_SIZE); ++y) {
      for (int x = std::max(cell.x, 0); x < std::min(cell.Right(), PAGE_SIZE); ++x) {
        pixels.At(x, y) = source.At(std::clamp(x - cell.x - PADDING, 0, source.Width() - 1),
                                    std::clamp(y - cell.y - PADDING, 0, source.Height() - 1));
      }
    }
  }
  return pixels;
}

void Describe(const Placement& placement, pugi::xml_node element) {
  const AtlasSprite& sprite = *placement.sprite;
  const auto [left, top, right, bottom] = sprite.border;
  const PixelRect shown = sprite.Shown();
  SetAttribute(element, "name", sprite.name);
  SetAttribute(element, "rect",
               fmt::format("{} {} {} {}", placement.cell.x + PADDING + shown.x, placement.cell.y + PADDING + shown.y, shown.width, shown.height));
  SetAttribute(element, "pivot", fmt::format("{} {}", sprite.pivot.x, sprite.pivot.y));
  SetAttribute(element, "ppu", fmt::to_string(sprite.pixelsPerUnit));
  SetAttribute(element, "border", fmt::format("{} {} {} {}", left, top, right, bottom));

  std::vector<float> outline;
  for (const Vec2 point : TightOutline(sprite.bitmap.Cropped(shown))) {
    outline.insert(outline.end(), {point.x / shown.width, point.y / shown.height});
  }
  SetAttribute(element, "outline", fmt::format("{:.4f}", fmt::join(outline, " ")));
  for (const std::string& alias : sprite.aliases) SetAttribute(element.parent().append_copy(element), "name", alias);
}

}  // namespace

int CountPages(const std::vector<AtlasSprite>& sprites) {
  return static_cast<int>(Pack(sprites).size());
}

int WriteAtlas(Job& job, std::string_view key, const std::vector<AtlasSprite>& sprites) {
  Validate(key, sprites);
  const std::vector<Page> pages = Pack(sprites);

  const auto fileOf = [&](std::size_t page) { return fmt::format("{}.{}.png", key, page); };
  std::vector<std::uint64_t> checksums(pages.size());
  job.ForEach(pages.size(), [&](std::size_t page) {
    const std::string png = Compose(pages[page]).ToPng();
    checksums[page] = Checksum(png);
    job.Write(fileOf(page), png);
  });

  pugi::xml_document document;
  pugi::xml_node atlas = document.append_child("atlas");
  for (std::size_t page = 0; page < pages.size(); ++page) {
    pugi::xml_node element = atlas.append_child("page");
    SetAttribute(element, "file", fileOf(page));
    SetAttribute(element, "checksum", fmt::to_string(checksums[page]));
    for (const Placement& placement : pages[page]) Describe(placement, element.append_child("sprite"));
  }
  job.Write(fmt::format("{}.atlas", key), ToXml(atlas));
  return static_cast<int>(pages.size());
}

}  // namespace magpie::bake
