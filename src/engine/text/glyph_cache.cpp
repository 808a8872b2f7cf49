/*
 * Hands out pictures of glyphs, rasterising one on its first request and keeping it on a shared
 * page until that page is emptied. On a miss in Get, Add rasterises the glyph, has PlaceOnSomePage
 * find room, and works out the corners in ems and in page coordinates. Get then stamps the page
 * with the current frame, which keeps pictures handed out in this frame from being overwritten.
 */
#include "engine/text/glyph_cache.h"

#include "engine/core/frame_time.h"

namespace magpie {
namespace {

constexpr float OUTLINE_STEPS_PER_PIXEL = 4;
// Clear pixels around a glyph: one for its edge to fade into, and one to keep the filter off its neighbours.
constexpr int FADE_MARGIN = 1;
constexpr int MARGIN = FADE_MARGIN + 1;

}  // namespace

size_t GlyphCache::KeyHash::operator()(const Key& key) const {
  return key.face ^ (uint64_t{key.index} << 32 | uint64_t{key.size} << 16 | key.outlineSteps);
}

const GlyphCache::Picture& GlyphCache::Get(FontFace& face, uint32_t index, int size, float emOutline) {
  // Rounding to quarter pixels lets nearly equal outlines share a picture: 0.05 em at size 32 is
  // 1.6 pixels or 6.4 steps, kept as 6 and drawn as 1.5 pixels.
  const Key key{face.Id(), index, static_cast<uint16_t>(size),
                static_cast<uint16_t>(std::lround(Clamp01(emOutline) * size * OUTLINE_STEPS_PER_PIXEL))};
  auto found = _entries.find(key);
  if (found == _entries.end()) found = _entries.emplace(key, Add(face, key)).first;
  const Entry& entry = found->second;
  // An entry without a picture has page 0 by default, which may not exist yet.
  if (entry.picture.page) _pages[entry.page].lastUsedFrame = FrameTime::Frame();
  return entry.picture;
}

GlyphCache::Entry GlyphCache::Add(FontFace& face, const Key& key) {
  face.Rasterise(key.index, key.size, key.outlineSteps / OUTLINE_STEPS_PER_PIXEL, _bitmap);
  PixelArea area{.width = _bitmap.width + 2 * MARGIN, .height = _bitmap.height + 2 * MARGIN};
  // The empty entry is cached too, so a blank or oversized glyph is not rasterised again. Whatever
  // passes fits on an empty page.
  if (_bitmap.coverage.empty() || std::max(area.width, area.height) > CoverageTexture::SIZE) return {};

  const size_t page = PlaceOnSomePage(area);
  CoverageTexture& texture = *_pages[page].texture;
  texture.Write(area, MARGIN, _bitmap.coverage);

  const Vec2 size = Vec2(_bitmap.width, _bitmap.height) + 2.0f * FADE_MARGIN;
  const Vec2 corner(_bitmap.left - FADE_MARGIN, _bitmap.top + FADE_MARGIN - size.y);
  // The quad includes the fade margin but not the outer one, so it starts one pixel inside the
  // area. Page rows run downwards while ems run upwards, hence the swapped y below.
  const Vec2 onPage = Vec2(area.x, area.y) + float{MARGIN - FADE_MARGIN};
  const float em = key.size;
  constexpr float PAGE = CoverageTexture::SIZE;
  return {.picture = {.page = &texture,
                      .emBounds = {corner / em, (corner + size) / em},
                      .uv = {(onPage + Vec2(0, size.y)) / PAGE, (onPage + Vec2(size.x, 0)) / PAGE}},
          .page = page};
}

size_t GlyphCache::PlaceOnSomePage(PixelArea& area) {
  for (size_t i = 0; i < _pages.size(); ++i) {
    if (_pages[i].room.Place(area)) return i;
  }
  auto page = std::ranges::min_element(_pages, {}, &Page::lastUsedFrame);
  // Without pages, min_element gives the end iterator; the count is tested first so that it is not
  // dereferenced.
  if (_pages.size() < USUAL_PAGES || page->lastUsedFrame == FrameTime::Frame()) {
    page = _pages.emplace(_pages.end());
  } else {
    // Entries left behind would show whatever is drawn on the page next.
    std::erase_if(_entries,
                  [&](const auto& entry) { return entry.second.picture.page == page->texture.get(); });
    page->room.Clear();
    page->texture->Restart();
  }
  page->room.Place(area);
  return page - _pages.begin();
}

}  // namespace magpie
