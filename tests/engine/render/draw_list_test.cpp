/*
 * Adds textured quads to a draw list and reads back the vertices and runs they leave in its
 * picture. The view spans 0 to 2000 both ways, and a quad outside it or outside the clip must add
 * nothing.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include "engine/assets/texture.h"

namespace magpie {
namespace {

class DrawListTest : public testing::Test {
protected:
  DrawListTest() { list.Reset(Vec2(2000), {Vec2(0), Vec2(2000)}, Color::White()); }

  void AddPage(const Rect& rect, float degrees = 0) {
    list.AddQuad({.texture = &page}, rect, {Vec2(0), Vec2(1)}, Affine::From(Vec2(0), degrees),
                 Color::White());
  }

  Texture page{1024, 1024};
  DrawList list;
  // Refers into the list, so it has to be declared after it.
  const DrawList::Picture& picture = list.GetPicture();
};

TEST_F(DrawListTest, ClipsPicturesWithoutSqueezingThemAndSkipsWhatIsOutOfView) {
  list.SetClip(Rect{{25, 0}, {500, 50}});
  AddPage({{0, 0}, {100, 100}});
  AddPage({{0, 60}, {100, 100}});
  // The quad reaches into this clip, but the clip itself lies beyond the view.
  list.SetClip(Rect{{3000, 0}, {4000, 50}});
  AddPage({{0, 0}, {5000, 100}});
  list.SetClip(std::nullopt);
  AddPage({{-200, 0}, {-100, 100}});

  ASSERT_EQ(picture.vertices.size(), 4);
  for (const Vertex& vertex : picture.vertices) {
    EXPECT_TRUE((Rect{{25, 0}, {100, 50}}.Contains(vertex.position)));
    EXPECT_LT(Distance(vertex.uv, vertex.position / 100.0f), 1e-5);
  }
}

TEST_F(DrawListTest, TheDetailLevelFollowsTheSizeOnScreen) {
  const struct {
    Vec2 size;
    float degrees;
    int level;
  } cases[] = {{{2000, 2000}, 0, 0}, {{700, 700}, 0, 0},  {{512, 512}, 0, 1},
               {{256, 256}, 30, 2},  {{100, 1024}, 0, 0}, {{4, 4}, 0, Texture::DETAIL_LEVELS - 1}};
  // The side that shrinks least decides: 100 x 1024 keeps level 0 of the 1024 pixel page, while
  // 512 x 512 halves both sides and gets level 1.
  for (const auto& example : cases) {
    AddPage({Vec2(0), example.size}, example.degrees);
    EXPECT_EQ(picture.runs.back().detailLevel, example.level) << ToString(example.size);
  }
}

}  // namespace
}  // namespace magpie
