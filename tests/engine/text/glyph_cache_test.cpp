/*
 * Draws the same large glyphs through two caches, one within a single frame and one with a frame
 * for each glyph, and compares page counts and pixels. The first may not reuse a page, the second
 * has to.
 */
#include "engine/text/glyph_cache.h"

#include <gtest/gtest.h>

#include "engine/core/app_local.h"
#include "engine/core/frame_time.h"
#include "support/system_fonts.h"

namespace magpie {
namespace {

// So large that a page holds only a few.
constexpr int SIZE = 450;
constexpr uint32_t GLYPHS = 100;

std::vector<uint8_t> PixelsOf(const GlyphCache::Picture& picture) {
  std::vector<uint8_t> pixels;
  if (!picture.page) return pixels;
  const Rect area{picture.uv.min * float{CoverageTexture::SIZE},
                  picture.uv.max * float{CoverageTexture::SIZE}};
  // The v axis runs against the rows, so the picture's top edge, max.y, has the smaller row
  // number.
  for (int y = area.max.y; y < area.min.y; ++y) {
    const auto row = picture.page->AsCoverage()->Row(y).subspan(area.min.x, area.Width());
    pixels.insert(pixels.end(), row.begin(), row.end());
  }
  return pixels;
}

TEST(GlyphCacheTest, FullPagesAreReusedButNeverUnderTheFrameThatShowsThem) {
  const AppScope scope;
  const auto font = LatinFont();
  FontFace& face = *font->Faces()[0];

  GlyphCache crowded;
  std::vector<GlyphCache::Picture> pictures;
  // No frame begins in this loop, so all pictures count as on show and the cache must grow.
  for (uint32_t i = 0; i < GLYPHS; ++i) pictures.push_back(crowded.Get(face, i, SIZE, 0));
  EXPECT_GT(crowded.PageCount(), GlyphCache::USUAL_PAGES);

  GlyphCache gradual;
  // The second round asks again for glyphs whose pages may have been reused since.
  for (uint32_t i = 0; i < 2 * GLYPHS; ++i) {
    FrameTime::BeginFrame();
    // Compared with == inside ASSERT_TRUE, since ASSERT_EQ would print whole pictures on failure.
    ASSERT_TRUE(PixelsOf(gradual.Get(face, i % GLYPHS, SIZE, 0)) == PixelsOf(pictures[i % GLYPHS])) << i;
  }
  EXPECT_EQ(gradual.PageCount(), GlyphCache::USUAL_PAGES);
}

}  // namespace
}  // namespace magpie
