/*
 * Lays out small UI trees built from markup and compares the resulting rectangles. Show builds a
 * tree, Run(1) applies later changes and BoundsOf reads the result. Bounds are relative to the
 * canvas centre, with y upwards.
 */
#include "canvas_fixture.h"
#include "engine/assets/asset_store.h"
#include "engine/ui/widgets/text.h"
#include "support/system_fonts.h"

namespace magpie {
namespace {

using LayoutTest = CanvasFixture;

// Heights add up to 20 + 40 + 5 + 60 + 30 = 155, and b's right edge is 150 - 10 = 140. ground
// takes no slot, yet stretches over the fitted column.
TEST_F(LayoutTest, ColumnFollowsItsChildrenAndLeavesIgnoredOnesAlone) {
  Show(R"(<node name="column" size="300 0" pivot="top">
            <VerticalLayoutGroup padding="10 20 10 30" spacing="5" align="top-right"/><ContentSizeFitter/>
            <node name="ground" anchor="stretch"><LayoutElement ignore="true"/></node>
            <node name="a" size="100 40"/><node name="b" size="50 60"/></node>)");
  EXPECT_THAT(BoundsOf("b"), Spans(90, -125, 140, -65));
  EXPECT_THAT(BoundsOf("ground"), Spans(-150, -155, 150, 0));

  // A hidden child gives up its slot and its gap.
  Get("a").SetActive(false);
  Run(1);
  EXPECT_THAT(BoundsOf("b"), Spans(90, -80, 140, -20));
  Get<RectTransform>("b").SetSize({50, 100});
  Run(1);
  EXPECT_THAT(BoundsOf("ground"), Spans(-150, -150, 150, 0));
  Get("b").Destroy();
  Run(1);
  EXPECT_THAT(BoundsOf("ground"), Spans(-150, -50, 150, 0));
}

// Spare width is 420 - 100 - 2 * 10 = 300, shared 1:2 as 100 and 200.
TEST_F(LayoutTest, FlexibleChildrenShareTheSpareRoom) {
  Show(R"(<node size="420 50"><HorizontalLayoutGroup spacing="10" stretch="true"/>
            <node size="100"/><node name="a"><LayoutElement flex="1"/></node>
            <node name="b"><LayoutElement flex="2"/></node></node>)");
  EXPECT_THAT(BoundsOf("a"), Spans(-100, -25, 0, 25));
  EXPECT_THAT(BoundsOf("b"), Spans(10, -25, 210, 25));
}

TEST_F(LayoutTest, GridInAColumnWrapsToTheWidthItIsGivenWithinOneFrame) {
  Show(
      R"(<node name="column" size="210 0" pivot="top"><VerticalLayoutGroup stretch="true"/><ContentSizeFitter/>
            <node name="grid"><GridLayoutGroup cell="100" spacing="10"/><ContentSizeFitter/>
              <node/><node/><node name="third"/></node>
            <node name="below" size="10"/></node>)");
  // Two cells fill 210 (100 + 10 + 100), so the third wraps and the grid becomes 210 high, which
  // decides where below starts.
  EXPECT_THAT(BoundsOf("third"), Spans(-50, -210, 50, -110));
  EXPECT_THAT(BoundsOf("below"), Spans(-105, -220, 105, -210));

  Get("column").SetActive(false);
  Get<RectTransform>("column").SetSize(Axis::Horizontal, 320);
  Run(1);
  Get("column").SetActive(true);
  Run(1);
  EXPECT_THAT(BoundsOf("below"), Spans(-160, -110, 160, -100));
}

TEST_F(LayoutTest, BoxGrowsWithItsTextAndWrapsItAtTheLimit) {
  AssetStore::Current().Add("font_latin", LatinFont());
  Show(R"(<node name="box" size="0"><VerticalLayoutGroup padding="10"/><ContentSizeFitter fit="both"/>
            <node name="text"><Text text="Hi" size="40"/><ContentSizeFitter fit="both" max="300 0"/></node></node>)");
  const Vec2 small = BoundsOf("box").Size();
  EXPECT_LT(small.x, 100);

  Get<Text>("text").SetText("A text that is much too long for a single line");
  Run(1);
  // The limit of 300 plus 10 padding per side. One line gives small.y = line + 20, so two such
  // lines would give 2 * small.y - 20.
  EXPECT_NEAR(BoundsOf("box").Width(), 320, 0.1f);
  EXPECT_GT(BoundsOf("box").Height(), 2 * small.y - 20);
}

}  // namespace
}  // namespace magpie
