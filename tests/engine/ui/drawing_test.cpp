/*
 * Puts images, masks and nested canvases on the fixture's canvas and reads the drawn vertices back
 * as bounds, colours or texture coordinates. A test shows its nodes, which runs a frame, and then
 * has the engine draw. Positions are turned back into canvas units from the middle, so an image of
 * size 400 spans -200 to 200.
 */
#include <map>

#include "canvas_fixture.h"
#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/ui/widgets/image.h"

namespace magpie {
namespace {

class DrawingTest : public CanvasFixture {
protected:
  // Around everything drawn, in canvas units.
  Rect DrawnBounds() {
    const auto& vertices = engine.Draw().GetPicture().vertices;
    if (vertices.empty()) return {};
    // Starts from a vertex, not from an empty rectangle, which would pull the origin into the
    // bounds.
    Rect bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) bounds = bounds.Union({vertex.position, vertex.position});
    return RootCanvas::ToScreen().Inverse().Bounds(bounds);
  }

  // Gives the colours in drawing order, with neighbours of the same colour merged, so each plain
  // image appears once.
  std::vector<PackedColor> DrawnColors() {
    std::vector<PackedColor> colors;
    for (const Vertex& vertex : engine.Draw().GetPicture().vertices) colors.push_back(vertex.color);
    colors.erase(std::ranges::unique(colors).begin(), colors.end());
    return colors;
  }

  void ShowImage(const std::string& size, const std::string& attributes, const Sprite* sprite) {
    // The images of earlier cases must go, or Get("it") and the bounds could still find them.
    canvas.DestroyChildren();
    Show("<node name='it' size='" + size + "'><Image " + attributes + "/></node>");
    Get<Image>("it").SetSprite(sprite);
  }

  std::shared_ptr<Texture> page = std::make_shared<Texture>(1024, 1024);
  // Sprites hold a bare pointer to the page, so the page is declared before them and outlives
  // them.
  Sprite plain{.texture = page.get(), .uvTopRight{1, 1}, .size{100, 50}};
  Sprite sliced{.texture = page.get(), .uvTopRight{1, 1}, .size{100, 100}, .border{40, 40, 40, 40}};
};

TEST_F(DrawingTest, ImagesCoverTheRightArea) {
  // An image with neither sprite nor colour draws nothing. Keeping the aspect of 100 x 50 halves
  // the height, and an amount above 1 counts as 1. At 0.05 the sliced bar is 20 wide, less than
  // its two borders, and must not stick out. A radial fill starts at the top and runs clockwise: a
  // quarter covers the upper right.
  const std::tuple<std::string, const Sprite*, Rect> cases[] = {
      {"", nullptr, {}},
      {"color='#F00'", nullptr, {{-200, -200}, {200, 200}}},
      {"preserveAspect='true'", &plain, {{-200, -100}, {200, 100}}},
      {"fill='horizontal' amount='0.25'", &plain, {{-200, -200}, {-100, 200}}},
      {"fill='horizontal' amount='1.01'", &sliced, {{-200, -200}, {200, 200}}},
      {"fill='horizontal' amount='0.05'", &sliced, {{-200, -200}, {-180, 200}}},
      {"fill='vertical' amount='0.5'", &sliced, {{-200, -200}, {200, 0}}},
      {"fill='radial' amount='0'", &plain, {}},
      {"fill='radial' amount='0.25'", &plain, {{0, 0}, {200, 200}}},
      {"fill='radial' amount='0.5'", &plain, {{0, -200}, {200, 200}}},
  };
  for (const auto& [attributes, sprite, expected] : cases) {
    ShowImage("400", attributes, sprite);
    EXPECT_THAT(DrawnBounds(), Spans(expected.min.x, expected.min.y, expected.max.x, expected.max.y))
        << attributes;
  }
}

TEST_F(DrawingTest, SlicedBarKeepsItsRoundEndAndShrinksItsBorderEvenly) {
  ShowImage("400 40", "fill='horizontal' amount='0.5'", &sliced);
  // Keyed by x from the middle of the 1080 pixels, so vertices above one another fall together.
  // The borders of 40 and 40 do not fit into a height of 40 and shrink to 20. Half of 400 ends at
  // 0, and the right border lies before that end, from -20, instead of being cut off.
  std::map<float, float> shareAtX;
  for (const Vertex& vertex : engine.Draw().GetPicture().vertices)
    shareAtX[vertex.position.x - 540] = vertex.uv.x;
  using testing::FloatEq;
  using testing::Pair;
  EXPECT_THAT(shareAtX, testing::ElementsAre(Pair(-200, FloatEq(0)), Pair(-180, FloatEq(0.4f)),
                                             Pair(-20, FloatEq(0.6f)), Pair(0, FloatEq(1))));
}

TEST_F(DrawingTest, MasksNestAndAnOwnCanvasEscapesThem) {
  Show(R"(<node size="200"><RectMask/>
            <node size="200" pos="50 0"><RectMask margin="0 20"/>
              <node name="it" size="600"><Image color="#FFF"/></node></node></node>)");
  // The outer mask spans -100 to 100. The inner one spans -50 to 150, less 20 at the top and
  // bottom, and only what both share is left.
  EXPECT_THAT(DrawnBounds(), Spans(-50, -80, 100, 80));
  Get("it").AddComponent<Canvas>(SortingLayer::UI, 1);
  EXPECT_THAT(DrawnBounds(), Spans(-250, -300, 350, 300));
}

TEST_F(DrawingTest, NestedCanvasLiftsItsPartUntilItIsDestroyed) {
  Show(R"(<node><CanvasGroup alpha="0.5"/><node name="red" size="9"><Image color="#F00"/></node></node>
          <node size="9"><Image color="#00F"/></node>)");
  const PackedColor red = Pack({1, 0, 0, 0.5f});
  const PackedColor blue = Pack({0, 0, 1, 1});
  // The lifted image is drawn last but still takes the alpha of the group around it.
  auto& lift = Get("red").AddComponent<Canvas>(SortingLayer::UI, 5000);
  EXPECT_THAT(DrawnColors(), testing::ElementsAre(blue, red));
  lift.Destroy();
  EXPECT_THAT(DrawnColors(), testing::ElementsAre(red, blue));
}

TEST_F(DrawingTest, PanningTheCameraDoesNotStirTheInterface) {
  // An odd size puts the edges on half pixels, where a trace of the camera in the sums would be
  // most likely to show.
  ShowImage("333 77", "", &sliced);
  // A copy, to be compared with what is drawn after the camera has moved.
  const DrawList::Picture before = engine.Draw().GetPicture();
  camera.GetNode().SetLocalPosition({123.456f, -7.89f});
  camera.SetOrthographicSize(3.3f);
  Run(1);
  EXPECT_TRUE(engine.Draw().GetPicture() == before);
}

}  // namespace
}  // namespace magpie
