#include "platform/gles/gles_renderer.h"

#include <thread>

#include <GLES3/gl3.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/assets/material.h"
#include "engine/core/app_local.h"
#include "engine/render/coverage_texture.h"
#include "engine/render/draw_list.h"
#include "platform/gles/page_slots.h"
#include "platform/sdl/sdl_window.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace magpie {
namespace {

constexpr Vec2 SCREEN{128, 64};
constexpr Rect WHOLE{Vec2(0), SCREEN};

MATCHER_P3(IsAbout, r, g, b, "") {
  return std::abs(arg[0] - r) <= 2 && std::abs(arg[1] - g) <= 2 && std::abs(arg[2] - b) <= 2;
}

class GlesRendererTest : public testing::Test {
protected:
  GlesRendererTest() { Restart(); }

  void Restart(const Rect& viewport = WHOLE) { list.Reset(SCREEN, viewport, Color::White()); }

  // A page of one colour.
  const Texture* MakePage(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    const auto file = folder.Path() / (std::to_string(pages.size()) + ".png");
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, Texture::SIZE, Texture::SIZE, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, a));
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    return pages.emplace_back(std::make_shared<Texture>(file)).get();
  }

  // Shows the page's top left corner, a pixel to a pixel, in a strip four pixels wide.
  void AddStrip(int strip, const Paint& paint) {
    list.AddQuad(paint, {{0, 0}, {4, 64}}, {Vec2(0, 64) / 1024.0f, Vec2(4, 0) / 1024.0f},
                 Affine::From({strip * 4, 0}), Color::White());
  }

  static ColorBytes Strip(int strip) {
    ColorBytes pixel{};
    glReadPixels(strip * 4 + 2, 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
  }

  AppScope scope;
  LogCapture log;
  TemporaryFolder folder;
  std::unique_ptr<SdlWindow> window = SdlWindow::OpenOffscreen(SCREEN);
  GlesRenderer renderer;
  std::vector<std::shared_ptr<Texture>> pages;
  DrawList list;
};

TEST_F(GlesRendererTest, BlendsAndShadesInOneCallBetweenTheBars) {
  const Texture* green = MakePage(0, 200, 0);
  Material grey;
  grey.SetFloat("ColorFade", 0);
  Material shaped;
  for (const auto& [name, value] :
       {std::pair{"_ColorFade", 0.0f}, {"_RFactor", 0.5f}, {"_GFactor", 0.1f}, {"_BFactor", 0.6f}}) {
    shaped.SetFloat(name, value);
  }

  Restart({{4, 0}, SCREEN});
  AddStrip(0, {green});
  AddStrip(1, {green});
  AddStrip(2, {MakePage(255, 0, 0, 128)});
  AddStrip(3, {green, &grey});
  AddStrip(4, {green, &shaped});
  list.AddQuad({.material = &grey}, {{20, 0}, {24, 64}}, {}, {}, {0, 200 / 255.0f, 0});
  renderer.DrawComplete(list);

  EXPECT_THAT(Strip(0), IsAbout(23, 41, 64));
  EXPECT_THAT(Strip(1), IsAbout(0, 200, 0));
  EXPECT_THAT(Strip(2), IsAbout(255, 127, 127));
  EXPECT_THAT(Strip(3), IsAbout(117, 117, 117));
  EXPECT_THAT(Strip(4), IsAbout(67, 67, 67));
  EXPECT_THAT(Strip(5), IsAbout(117, 117, 117));
  EXPECT_THAT(Strip(6), IsAbout(255, 255, 255));
  EXPECT_EQ(renderer.DrawCalls(), 1);
}

TEST_F(GlesRendererTest, ShowsMorePagesThanItHasRoomForAndBringsEvictedOnesBack) {
  const int count = PageSlots::LAYERS_BY_LEVEL[0] + 3;
  for (int i = 0; i < count; ++i) MakePage(i * 10, 0, 0);
  for (const int first : {0, 3, 0}) {
    Restart();
    for (int i = first; i < count; ++i) AddStrip(i, {pages[i].get()});
    renderer.DrawComplete(list);
    for (int i = first; i < count; ++i) EXPECT_THAT(Strip(i), IsAbout(i * 10, 0, 0)) << i;
    EXPECT_FALSE(renderer.Draw(list));
  }
}

TEST_F(GlesRendererTest, DrawsAgainOnlyWhenTheListOrAPageHasChanged) {
  const auto glyphs = std::make_shared<CoverageTexture>();
  const auto paint = [&](uint8_t coverage) {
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
  renderer.Invalidate();
  EXPECT_TRUE(renderer.Draw(list));

  // Without waiting, a page shows some frames later.
  AddStrip(1, {MakePage(0, 0, 90)});
  while (!renderer.Draw(list) || Strip(1)[2] == 0) std::this_thread::yield();
  EXPECT_THAT(Strip(1), IsAbout(0, 0, 90));
  EXPECT_FALSE(renderer.Draw(list));
}

TEST_F(GlesRendererTest, AnUnreadablePageIsLoggedOnceAndLeftOut) {
  const auto missing = std::make_shared<Texture>(folder.Path() / "missing.png");
  AddStrip(0, {missing.get()});
  AddStrip(1, {MakePage(0, 0, 90)});
  renderer.DrawComplete(list);
  renderer.DrawComplete(list);
  EXPECT_THAT(Strip(0), IsAbout(255, 255, 255));
  EXPECT_THAT(Strip(1), IsAbout(0, 0, 90));
  EXPECT_EQ(log.Count("missing.png"), 1);
  EXPECT_THROW(renderer.SavePng(folder.Path() / "no" / "folder.png"), std::runtime_error);
}

}  // namespace
}  // namespace magpie
