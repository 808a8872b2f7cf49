/*
 * Draws lists into an offscreen window with the real renderer and checks single pixels read back
 * from it. A test fills the fixture's draw list with strips four pixels wide, draws it, and
 * compares the middle of each strip with a colour worked out by hand. The generated pictures carry
 * their detail level in the blue channel, so a pixel also tells how sharp a texture was when it
 * was drawn. Draw makes one pass and returns whether it had anything to do, while DrawComplete is
 * used where the finished picture matters.
 */
#include "platform/gles/gles_renderer.h"

#include <deque>

#include <GLES3/gl3.h>
#include <gmock/gmock.h>
#include <zstd.h>

#include "engine/assets/material.h"
#include "engine/assets/stored_texture.h"
#include "engine/core/app_local.h"
#include "engine/render/coverage_texture.h"
#include "engine/render/draw_list.h"
#include "platform/gles/batches.h"
#include "platform/gles/texture_layers.h"
#include "platform/sdl/sdl_window.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace magpie {
namespace {

constexpr Vec2 SCREEN{128, 64};
constexpr Rect WHOLE{Vec2(0), SCREEN};

// Compares red, green and blue with a tolerance of two steps for rounding in blending and shading.
// Alpha is not compared.
MATCHER_P3(IsAbout, r, g, b, "") {
  return std::abs(arg[0] - r) <= 2 && std::abs(arg[1] - g) <= 2 && std::abs(arg[2] - b) <= 2;
}

class GlesRendererTest : public testing::Test {
protected:
  GlesRendererTest() { Restart(); }

  void Restart(const Rect& viewport = WHOLE) { list.Reset(SCREEN, viewport, Color::White()); }

  // Of one colour, but for its blue, which tells the level: each adds 10.
  const Texture* MakePicture(ColorBytes color, int side = 64) {
    const auto path = folder.Path() / (std::to_string(files.size()) + ".pixels");
    std::ofstream file(path, std::ios::binary);
    StoredTexture::Offsets offsets{};
    for (int level = 0; level < Texture::DETAIL_LEVELS; ++level, color[2] += 10) {
      const size_t stored = StoredTexture::StoredSide(side, level);
      const std::vector pixels(stored * stored, color);
      std::string bytes(ZSTD_compressBound(pixels.size() * 4), 0);
      bytes.resize(ZSTD_compress(bytes.data(), bytes.size(), pixels.data(), pixels.size() * 4, 1));
      file << bytes;
      offsets[level + 1] = offsets[level] + bytes.size();
    }
    return &pictures.emplace_back(side, side, files.emplace_back(path), offsets);
  }

  // Shows the texture's top left corner, a pixel to a pixel, in a strip four pixels wide.
  void AddStrip(int strip, const Paint& paint) {
    const Vec2 size = paint.texture->Size();
    list.AddQuad(paint, {{0, 0}, {4, 64}}, {Vec2(0, 64) / size, Vec2(4, 0) / size},
                 Affine::From({strip * 4, 0}), Color::White());
  }

  // Reads a pixel inside the strip, away from its edges: strip 3 spans x from 12 to 16 and is read
  // at 14. The row counts from the bottom, as OpenGL does.
  static ColorBytes Strip(int strip, int y = 32) {
    ColorBytes pixel{};
    glReadPixels(strip * 4 + 2, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
  }

  AppScope scope;
  LogCapture log;
  TemporaryFolder folder;
  // Must stay above the renderer: members are built in this order and destroyed in reverse, and
  // the renderer needs the window's OpenGL context at both ends.
  std::unique_ptr<SdlWindow> window = SdlWindow::OpenOffscreen(SCREEN);
  GlesRenderer renderer;
  // Deques, because adding at the end leaves the earlier elements where they are. The draw list
  // and the tests keep pointers to pictures while more are made.
  std::deque<StoredTexture::File> files;
  std::deque<StoredTexture> pictures;
  DrawList list;
};

TEST_F(GlesRendererTest, BlendsAndShadesInOneCallBetweenTheBars) {
  const Texture* green = MakePicture({0, 200, 0, 255});
  Material grey;
  grey.SetFloat("ColorFade", 0);
  Material shaped;
  for (const auto& [name, value] :
       {std::pair{"_ColorFade", 0.0f}, {"_RFactor", 0.5f}, {"_GFactor", 0.1f}, {"_BFactor", 0.6f}}) {
    shaped.SetFloat(name, value);
  }

  // The viewport starts at x = 4, so strip 0 lies in the bar at the left and shows the bar's
  // colour instead of the green drawn there.
  Restart({{4, 0}, SCREEN});
  AddStrip(0, {green});
  AddStrip(1, {green});
  AddStrip(2, {MakePicture({128, 0, 0, 128})});
  AddStrip(3, {green, &grey});
  AddStrip(4, {green, &shaped});
  list.AddQuad({.material = &grey}, {{20, 0}, {24, 64}}, {}, {}, {0, 200 / 255.0f, 0});
  renderer.DrawComplete(list);

  EXPECT_THAT(Strip(0), IsAbout(23, 41, 64));
  EXPECT_THAT(Strip(1), IsAbout(0, 200, 0));
  // The picture's colour is already multiplied by its alpha: over white, red gives 128 + 127 =
  // 255, and the other two channels 0 + 127.
  EXPECT_THAT(Strip(2), IsAbout(255, 127, 127));
  // Without colour, green keeps its share of the brightness, 200 * 0.587 = 117. Strip 5 has the
  // same green from its corner colour and no texture, and must come out alike.
  EXPECT_THAT(Strip(3), IsAbout(117, 117, 117));
  EXPECT_THAT(Strip(4), IsAbout(67, 67, 67));
  EXPECT_THAT(Strip(5), IsAbout(117, 117, 117));
  EXPECT_THAT(Strip(6), IsAbout(255, 255, 255));
  // Textured, untextured and differently shaded quads share the one call, so a change of material
  // must not split it.
  EXPECT_EQ(renderer.DrawCalls(), 1);
}

TEST_F(GlesRendererTest, WhatLiesUnderOpaqueBandsAtTheEdgesIsLeftOutAndNothingElse) {
  const auto band = [&](float bottom, float top, Color color) {
    list.AddRect({{0, bottom}, {SCREEN.x, top}}, {}, color);
  };
  const Texture* green = MakePicture({0, 200, 0, 255});
  AddStrip(0, {green});
  band(10, 20.4f, {1, 0, 0});
  AddStrip(1, {green});
  band(0, 10, {0, 0, 1});
  band(30, 40, Color::Black());
  // Half transparent, so although it touches the top edge it hides nothing: 200 under half black
  // shows as 100.
  band(60, 64, {0, 0, 0, 0.5f});
  renderer.DrawComplete(list);

  EXPECT_THAT(Strip(0, 5), IsAbout(0, 0, 255));
  EXPECT_THAT(Strip(0, 19), IsAbout(255, 0, 0));
  EXPECT_THAT(Strip(1, 19), IsAbout(0, 200, 0));
  // The centre of row 20 is at 20.5, just above the red band's end at 20.4, so this row still
  // shows the green.
  EXPECT_THAT(Strip(0, 20), IsAbout(0, 200, 0));
  EXPECT_THAT(Strip(0, 62), IsAbout(0, 100, 0));
  std::vector<Batch> batches;
  PlanBatches(list.GetPicture(), batches);
  // The blue and red bands join to cover the rows below 20.4, and only whole rows may be cut, so
  // the drawing starts at 20. The black band in the middle touches no edge and cuts nothing.
  EXPECT_EQ(batches.front().scissor, (Rect{{0, 20}, SCREEN}));
}

TEST_F(GlesRendererTest, MeshesKeepTheirTurnAmongPolygonsAndLoseOnlyWhatIsOffScreen) {
  const PackedColor red = Pack({1, 0, 0});
  const std::array<Mesh::Corner, 4> corners{{{.position{0, 0}, .color = red},
                                             {.position{6, 0}, .color = red},
                                             {.position{0, 500}, .color = red},
                                             {.position{-90, -90}, .color = red}}};
  // The first triangle uses corner 3 three times and lies off screen. Leaving it out must not
  // disturb the second one, whose indices follow it.
  const std::array<uint16_t, 6> indices{3, 3, 3, 0, 1, 2};
  list.AddRect({{0, 0}, {16, 64}}, {}, Color::Black());
  // The scale of 2 makes the second triangle (0, 0), (12, 0), (0, 1000). It reaches far beyond the
  // top of the screen but is still about 11.6 wide at row 32, so it covers strip 2 and not strip
  // 3. The blue rectangle added later has to lie over it in strip 1.
  list.AddMesh(
      {.isOpaque = true},
      {corners.data(), indices.data(), 4, 6, Affine::From({0, 0}, 0, Vec2(2)), {}, {Vec2(-180), {12, 1000}}});
  list.AddRect({{4, 0}, {8, 64}}, {}, {0, 0, 1});
  renderer.DrawComplete(list);
  EXPECT_THAT(Strip(0), IsAbout(255, 0, 0));
  EXPECT_THAT(Strip(1), IsAbout(0, 0, 255));
  EXPECT_THAT(Strip(2), IsAbout(255, 0, 0));
  EXPECT_THAT(Strip(3), IsAbout(0, 0, 0));
}

TEST_F(GlesRendererTest, AFloodOfPicturesIsThereAtOnceAndSharpSoonAfter) {
  constexpr int COUNT = 8;
  for (int i = 0; i < COUNT; ++i) AddStrip(i, {MakePicture({200, 0, 0, 255}, 500)});
  renderer.Draw(list);
  // A blue of 20 is two steps of 10, so the first frame shows this picture two levels coarser,
  // while the last one is already sharp.
  EXPECT_THAT(Strip(0), IsAbout(200, 0, 20));
  EXPECT_THAT(Strip(COUNT - 1), IsAbout(200, 0, 0));

  for (int frame = 0; frame < COUNT; ++frame) renderer.Draw(list);
  for (int i = 0; i < COUNT; ++i) EXPECT_THAT(Strip(i), IsAbout(200, 0, 0)) << i;
  // Once each picture is sharp there is nothing left to load, and an unchanged list needs no
  // further frame.
  EXPECT_FALSE(renderer.Draw(list));
}

TEST_F(GlesRendererTest, WhatIsShownStaysSharpWhileOtherPicturesComeAndGo) {
  const auto glyphs = std::make_shared<CoverageTexture>();
  glyphs->Write({0, 0, 4, 64}, 0, std::vector<uint8_t>(4 * 64, 100));
  // Four of these fill a layer, so in the end every layer has one that is shown and three that are not.
  constexpr int SIDE = 500;
  std::vector<const Texture*> kept;
  // The layers hold four times COUNT of these pictures and the loop makes five times COUNT, so
  // room has to be taken from pictures that are no longer shown.
  for (uint8_t i = 0; i < 5 * TextureLayers::COUNT; ++i) {
    Restart();
    const Texture* passing = MakePicture({0, i, 0, 255}, SIDE);
    AddStrip(0, {passing});
    // Coverage acts as the opacity of white, so over black a coverage of 100 reads as a grey of
    // 100.
    list.AddRect({{4, 0}, {8, 64}}, {}, Color::Black());
    AddStrip(1, {glyphs.get()});
    for (int k = 0; k < std::ssize(kept); ++k) AddStrip(2 + k, {kept[k]});
    renderer.DrawComplete(list);

    ASSERT_THAT(Strip(0), IsAbout(0, i, 0));
    ASSERT_THAT(Strip(1), IsAbout(100, 100, 100));
    // Every fourth picture is kept, so kept[k] was made with a green of 4k. A blue of 0 shows that
    // it never fell back to a coarser level.
    for (int k = 0; k < std::ssize(kept); ++k) ASSERT_THAT(Strip(2 + k), IsAbout(0, 4 * k, 0));
    if (i % 4 == 0) kept.push_back(passing);
  }
}

TEST_F(GlesRendererTest, PicturesThatHaveNoRoomAreDrawnCoarserAndTheFrameStillComesToRest) {
  const int count = TextureLayers::COUNT + 3;
  // Each takes most of a layer.
  for (uint8_t i = 0; i < count; ++i) AddStrip(i, {MakePicture({i, 0, 0, 255}, 700)});
  renderer.DrawComplete(list);
  // Three pictures more than there are layers: the first three give way and are drawn two levels
  // coarser, with a blue of 20.
  for (int i = 0; i < count; ++i) EXPECT_THAT(Strip(i), IsAbout(i, 0, i < 3 ? 20 : 0)) << i;
  EXPECT_FALSE(renderer.Draw(list));
}

TEST_F(GlesRendererTest, DrawsAgainOnlyWhenTheListOrATextureHasChanged) {
  const auto glyphs = std::make_shared<CoverageTexture>();
  const auto paint = [&](uint8_t coverage) {
    // The same area is written again with another coverage, so the list stays as it was and the
    // texture alone can give the next Draw a reason.
    glyphs->Restart();
    glyphs->Write({0, 0, 4, 64}, 0, std::vector<uint8_t>(4 * 64, coverage));
  };
  paint(0);
  list.AddRect(WHOLE, {}, Color::Black());
  AddStrip(0, {glyphs.get()});
  EXPECT_TRUE(renderer.Draw(list));
  EXPECT_FALSE(renderer.Draw(list));

  paint(100);
  EXPECT_TRUE(renderer.Draw(list));
  EXPECT_THAT(Strip(0), IsAbout(100, 100, 100));
  // Forces one frame although neither the list nor a texture has changed. The Draw after it rests
  // again.
  renderer.Invalidate();
  EXPECT_TRUE(renderer.Draw(list));
  EXPECT_FALSE(renderer.Draw(list));
}

TEST_F(GlesRendererTest, AnUnreadablePictureIsLoggedOnceAndLeftOut) {
  AddStrip(0, {MakePicture({90, 0, 0, 255})});
  AddStrip(1, {MakePicture({0, 0, 90, 255})});
  // Cut before the first draw, so the failure comes when the renderer wants the pixels. Five bytes
  // cannot hold a whole compressed level.
  std::filesystem::resize_file(files.front().path, 5);
  renderer.DrawComplete(list);
  renderer.DrawComplete(list);
  EXPECT_THAT(Strip(0), IsAbout(255, 255, 255));
  EXPECT_THAT(Strip(1), IsAbout(0, 0, 90));
  // Two complete draws, one line: a picture that failed is not reported again with each frame.
  EXPECT_EQ(log.Count("0.pixels"), 1);
  EXPECT_THROW(renderer.SavePng(folder.Path() / "no" / "folder.png"), std::runtime_error);
}

}  // namespace
}  // namespace magpie
