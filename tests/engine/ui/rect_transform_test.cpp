/*
 * Checks how node attributes, screen size, camera and tweens decide where a rectangle ends up.
 * Expected numbers rely on a canvas centred on zero, 1080 units wide and at least 1920 high.
 * Screen points are pixels counted from the lower left corner.
 */
#include "canvas_fixture.h"
#include "engine/ui/ui_tweens.h"

namespace magpie {
namespace {

using RectTransformTest = CanvasFixture;

TEST_F(RectTransformTest, AttributesPlaceTheNode) {
  // The parent spans (-200, -100) to (200, 100). Margins run left, top, right, bottom, so 1 2 3 4
  // gives x from -199 to 197 and y from -96 to 98.
  const std::pair<std::string, Rect> cases[] = {
      {"", {{-200, -100}, {200, 100}}},
      {"size='40 20' pos='10 0'", {{-10, -10}, {30, 10}}},
      {"anchor='top-left' size='40 20' pos='5 -5'", {{-195, 75}, {-155, 95}}},
      {"anchor='bottom-right' size='40 20' margin='10'", {{150, -90}, {190, -70}}},
      {"anchor='top' pivot='bottom' size='40 20'", {{-20, 100}, {20, 120}}},
      {"margin='1 2 3 4'", {{-199, -96}, {197, 98}}},
      {"margin='1 2 3 4' pivot='0 1'", {{-199, -96}, {197, 98}}},
      {"anchor='stretch-top' size='0 30' margin='10 5'", {{-190, 65}, {190, 95}}},
      {"anchor='0.5 0 1 0.5'", {{0, -100}, {200, 0}}},
  };
  for (const auto& [attributes, expected] : cases) {
    Show("<node size='400 200'><node name='it' " + attributes + "/></node>");
    EXPECT_THAT(BoundsOf("it"), Spans(expected.min.x, expected.min.y, expected.max.x, expected.max.y))
        << attributes;
    canvas.DestroyChildren();
  }
  EXPECT_THROW(Show("<node anchor='middle'/>"), std::runtime_error);
}

TEST_F(RectTransformTest, CanvasGrowsOnTallScreensAndIsLetterboxedOnWideOnes) {
  Show("<node name='bar' anchor='stretch-bottom' size='0 100'/>");
  // Width sets the scale, 540 / 1080 = 0.5, so 1200 pixels make 2400 units.
  Display::Current().SetSize({540, 1200});
  Run(1);
  EXPECT_THAT(BoundsOf("bar"), Spans(-540, -1200, 540, -1100));

  // Height sets the scale here, 960 / 1920 = 0.5; the canvas is 540 pixels wide and (2000 - 540) /
  // 2 = 730 stay free per side.
  Display::Current().SetSize({2000, 960});
  Run(1);
  EXPECT_THAT(BoundsOf("bar"), Spans(-540, -960, 540, -860));
  EXPECT_THAT(RootCanvas::ToScreen().Point({-540, 960}), IsAt(730, 960));
}

TEST_F(RectTransformTest, ElementsLieOverWhatTheCameraShows) {
  Show("<node name='it' pos='270 480'/>");
  camera.GetNode().SetLocalPosition({30, -7});
  camera.SetOrthographicSize(4);
  Run(1);
  EXPECT_THAT(camera.WorldToScreenPoint(Get("it").Position()), IsAt(810, 1440));
}

TEST_F(RectTransformTest, TemplateBuiltOutsideTheCanvasTakesItsSizeWhenPutThere) {
  // The root has no size of its own, so it fills the canvas once attached and corner hangs from
  // (540, 960).
  Node& view =
      Parse("<node><node name='corner' anchor='top-right' size='10' pos='-5 0'/></node>").Instantiate();
  view.SetParent(&canvas);
  EXPECT_THAT(BoundsOf("corner"), Spans(525, 950, 535, 960));
}

TEST_F(RectTransformTest, MovingTheNodeAndTweeningTheRectangleAgree) {
  Show("<node name='frame' anchor='stretch-bottom'><node name='it' anchor='top' size='10'/></node>");
  auto& it = Get<RectTransform>("it");
  // The frame starts with no height, so local y 20 is also anchored y 20. The relative tween ends
  // at 20 - 40 = -20; with the frame's top then at 500, local y is 480.
  it.GetNode().SetLocalPosition({7, 20});
  DoSizeDelta(Get<RectTransform>("frame"), {0, 500}, 0.1f);
  DoAnchorPosY(it, -40, 0.1f).SetRelative();
  Run(10);
  EXPECT_THAT(it.AnchoredPosition(), IsAt(7, -20));
  EXPECT_THAT(it.GetNode().LocalPosition(), IsAt(7, 480));
}

}  // namespace
}  // namespace magpie
