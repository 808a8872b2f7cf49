/*
 * Bakes small SVG pictures into an atlas and checks what the game's own decoder reads back from
 * it. Tests of the whole path put pictures under art/ui, bake, and then decode the files in the
 * assets folder. Tests of the drawing alone go through Load, which renders a picture with no atlas
 * at all. Asking for the faults is what runs the bake, so that has to come before decoding.
 */
#include "engine/assets/atlas.h"

#include <zstd.h>

#include "bake/atlases/art_steps.h"
#include "bake/atlases/outline.h"
#include "bake/bake_fixture.h"
#include "bake/pictures/svg.h"

namespace magpie::bake {
namespace {

using testing::HasSubstr;

class AtlasTest : public BakeFixture {
protected:
  void AddSteps(Pipeline& pipeline) override { AddArtSteps(pipeline); }

  // Reads what the last bake left in the assets folder. Without a bake the bytes would be the text
  // "(missing)".
  std::shared_ptr<Atlas> Decode() const {
    const AssetFile file{"atlas_ui", folders.assets / "atlas_ui.atlas", Baked("atlas_ui.atlas")};
    return std::static_pointer_cast<Atlas>(Atlas::Decode(file));
  }

  // Nothing is written to disk here. The made-up path matters all the same: relative links start
  // from its folder, so "../_tile.svg" leads to art/_tile.svg.
  Svg Load(const std::string& text, const SvgParameters& parameters = {}) const {
    Workspace workspace(folders, 1);
    Job job(workspace);
    return Svg::FromText(job, "art/ui/test.svg", text, parameters);
  }
};

TEST_F(AtlasTest, TheGameReadsBackWhatTheRootSays) {
  Put("art/ui/panels/card.svg",
      R"(<svg viewBox="10 10 40 20" data-scale="2" data-ppu="10" data-pivot="20 30" data-border="1 2 3 4"/>)");
  ASSERT_EQ(Faults(), "");
  const auto atlas = Decode();
  const Sprite& card = *atlas->GetSprite("card");
  // The view box of 40 x 20 at scale 2 gives 80 x 40 pixels.
  EXPECT_EQ(card.size, Vec2(80, 40));
  // Pivot and units count in the picture's own coordinates, before scaling. The pivot's x of 20 is
  // 10 from the left edge at 10, hence -1 at 10 per unit; its y of 30 is the bottom edge, hence 0.
  EXPECT_EQ(card.Bounds(), (Rect{{-1, 0}, {3, 2}}));
  // The height is negative because v grows downwards in the texture while the sprite's corners are
  // named with y upwards.
  EXPECT_EQ((card.uvTopRight - card.uvBottomLeft) * card.texture->Size(), Vec2(80, -40));
  // The second number of data-border is the top and the third the right, both doubled by the
  // scale: 2 becomes 4, and 3 becomes 6.
  EXPECT_EQ(card.border.top, 4);
  EXPECT_EQ(card.border.right, 6);
}

TEST_F(AtlasTest, TheGameLearnsWhereAPictureIsOnlyFaint) {
  Put("art/ui/button.svg",
      R"(<svg width="40" height="30"><rect x="2" y="4" width="38" height="26" opacity="0.2"/>
                                                          <rect x="3" width="34" height="24"/></svg>)");
  Put("art/ui/mist.svg", R"(<svg width="10" height="10"><rect width="10" height="10" opacity="0.4"/></svg>)");
  ASSERT_EQ(Faults(), "");
  const auto atlas = Decode();
  // The solid rectangle spans x 3 to 37 and y 0 to 24 of a picture of 40 x 30. That leaves 3 on
  // the left, 0 on top, 40 - 37 = 3 on the right and 30 - 24 = 6 below.
  const Sprite::Border button = atlas->GetSprite("button")->faint;
  EXPECT_EQ(std::tuple(button.left, button.top, button.right, button.bottom), std::tuple(3, 0, 3, 6));
  // With the same opacity everywhere, no side has a margin fainter than the rest.
  const Sprite::Border mist = atlas->GetSprite("mist")->faint;
  EXPECT_EQ(std::tuple(mist.left, mist.top, mist.right, mist.bottom), std::tuple(0, 0, 0, 0));
}

TEST_F(AtlasTest, EveryLevelContinuesThePicturesEdgesWhateverTheThreads) {
  Put("art/ui/dot.svg", R"(<svg width="4" height="4"/>)");
  Put("art/ui/flag.svg", R"(<svg width="37" height="5"><path d="M0 0H16V5H0Z" fill="#F00"/>
                                                       <path d="M16 0H37V5H16Z" fill="#00F"/></svg>)");
  ASSERT_EQ(Faults(), "");
  const auto atlas = Decode();
  for (int level = 0; level < Texture::DETAIL_LEVELS; ++level) {
    std::string bytes;
    atlas->GetSprite("flag")->texture->AsStored()->Read(level, bytes);
    const int width = StoredTexture::StoredSide(37, level);
    std::vector<uint32_t> pixels(width * StoredTexture::StoredSide(5, level));
    // Decompression returns the size or an error code, so this one comparison catches both damage
    // and a level of the wrong size.
    ASSERT_EQ(ZSTD_decompress(pixels.data(), pixels.size() * 4, bytes.data(), bytes.size()),
              pixels.size() * 4);
    for (int i = 0; i < std::ssize(pixels); ++i) {
      // The border keeps its width at each level while the picture halves, so the colours meet at
      // BORDER + 16, then + 8, then + 4. Border pixels must repeat the nearest edge, which makes
      // the whole row either red or blue.
      const bool isRed = i % width < StoredTexture::BORDER + (16 >> level);
      // Stored pixels have red in the lowest byte, unlike those of Bitmap::At, where red reads
      // 0xffff0000.
      ASSERT_EQ(pixels[i], isRed ? 0xff0000ff : 0xffff0000) << "level " << level << ", pixel " << i;
    }
  }

  const std::string first = Baked("atlas_ui.atlas");
  threads = 1;
  // A new tool number makes the steps run again. Without it the second bake would find nothing to
  // do, and the comparison would prove nothing about threads.
  ++tool;
  Bake();
  EXPECT_EQ(Baked("atlas_ui.atlas"), first);
}

TEST_F(AtlasTest, DamagedPixelsFailTheLoadByName) {
  Put("art/ui/dot.svg", R"(<svg width="4" height="4"/>)");
  Bake();
  // Losing its first byte damages the pixels alone; the atlas file that refers to them stays
  // whole.
  WriteFile(folders.assets / "atlas_ui.pixels", Baked("atlas_ui.pixels").substr(1));
  EXPECT_THAT([&] { Decode(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("atlas_ui.pixels")));
}

TEST_F(AtlasTest, TheOutlineHoldsEveryVisiblePixelAndLittleMore) {
  const Bitmap bitmap = Load(R"(<svg width="200" height="100"><path d="M0 100H150L40 10Z"/></svg>)").Render();
  const std::vector<Vec2> outline = TightOutline(bitmap);
  ASSERT_THAT(outline.size(), testing::AllOf(testing::Ge(3), testing::Le(8)));
  int visible = 0, covered = 0;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      // The outline has y upwards and is measured at pixel centres, whereas the bitmap's rows
      // count from the top.
      const Vec2 point(x + 0.5f, bitmap.Height() - y - 0.5f);
      bool isInside = true;
      for (std::size_t i = 0; i < outline.size(); ++i) {
        // Being left of each edge means inside only for a convex outline that runs
        // counterclockwise, so this also checks the outline's shape and direction.
        isInside &= Cross(outline[(i + 1) % outline.size()] - outline[i], point - outline[i]) >= 0;
      }
      ASSERT_TRUE(isInside || bitmap.Alpha(x, y) == 0) << x << ", " << y;
      visible += bitmap.Alpha(x, y) > 0;
      covered += isInside;
    }
  }
  // The triangle covers about 150 * 90 / 2 = 6750 pixels, so the outline may hold some 8775 of the
  // bitmap's 20000.
  EXPECT_LT(covered, visible * 1.3);
}

TEST_F(AtlasTest, NestedPicturesKeepTheirOwnIdsAndTakeParameters) {
  Put("art/_tile.svg", R"svg(<svg width="1" height="1">
        <linearGradient id="g"><stop stop-color="var(--face, rgb(255, 0, 0))"/></linearGradient>
        <rect width="1" height="1" fill="url(#g)"/></svg>)svg");
  const std::string row = R"(<svg width="20" height="10">
        <image href="../_tile.svg"/><image href="../_tile.svg" x="1" style="--face: #00F"/>
        <image href="noto:red-square" x="10" width="10"/></svg>)";
  const Bitmap plain = Load(row).Render();
  EXPECT_EQ(plain.At(0, 0), 0xffff0000);
  // Both tiles call their gradient "g". If the ids were shared, this one would take the colour of
  // its neighbour.
  EXPECT_EQ(plain.At(1, 0), 0xff0000ff);
  EXPECT_EQ(plain.Alpha(15, 5), 0xff);
  EXPECT_EQ(Load(row, {{"face", "#0F0"}}).Render().At(0, 0), 0xff00ff00);
  // A parameter that no picture asks for is refused, which catches misspelt names.
  EXPECT_THROW(Load(row, {{"fcae", "#0F0"}}), BakeError);
}

TEST_F(AtlasTest, NamesTheFileOfAFault) {
  const std::pair<std::string, std::string> cases[] = {
      {"<svg/>", "bad.svg: the root needs a viewBox"},
      {R"(<svg width="9" height="9" data-border="5"/>)", "bad.svg: data-border does not fit"},
      {R"(<svg width="1025" height="9"/>)", "atlas_ui/bad: 1025 x 9 pixels"},
      {R"(<svg width="9" height="9"><image href="noto:nil"/></svg>)", "bad.svg:1: no picture \"noto:nil\""},
      {R"(<svg width="9" height="9"><image href="bad.svg"/></svg>)", "bad.svg: the picture shows itself"},
      {R"(<svg width="9" height="9"><text/></svg>)", "bad.svg:1: <text>"},
  };
  // Each case overwrites the same file, so no fault of an earlier case is left. A border of 5 on
  // all sides does not fit because 5 + 5 exceeds 9.
  for (const auto& [svg, fault] : cases) {
    Put("art/ui/bad.svg", svg);
    EXPECT_THAT(Faults(), HasSubstr(fault));
  }
}

}  // namespace
}  // namespace magpie::bake
