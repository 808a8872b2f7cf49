/*
 * Drives a scrolling view and a recycling list with simulated touches, wheel turns and jumps.
 * Swipe and Down leave the finger on the screen until Up, so a test can hold still or lift in
 * mid-movement. The list asks its delegate, the fixture itself, for the number, size and views of
 * its cells.
 */
#include "canvas_fixture.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/scrolling/list_scroller.h"
#include "engine/ui/scrolling/scroll_rect.h"
#include "engine/ui/widgets/button.h"

namespace magpie {
namespace {

// The view shows 1000 of 5000 units, so offsets at rest lie between 0 and 4000. The row has no
// size and fills the content, which puts its button under the touches made here.
class ScrollRectTest : public CanvasFixture {
protected:
  ScrollRectTest() {
    Show(R"(<node name="view" size="400 1000"><ScrollRect/>
              <node name="content" anchor="stretch-top" size="0 5000"><node name="row"><Button/></node></node></node>)");
    view = &Get<ScrollRect>("view");
    Get<Button>("row").onClick.AddListener([this] { ++clicks; });
    view->onBeginDrag.AddListener([this] { ++drags; });
  }

  ScrollRect* view = nullptr;
  int clicks = 0;
  int drags = 0;
};

TEST_F(ScrollRectTest, ShakyTapClicksButADragDoesNot) {
  Swipe({0, 0}, {40, 10}, 3);
  Up();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(drags, 0);

  Swipe({0, -200}, {0, 200}, 10);
  // Holding still lets the speed die away, so lifting starts no glide and the offset stays at the
  // 400 the finger travelled.
  Run(20);
  Up();
  Run(60);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(drags, 1);
  EXPECT_NEAR(view->Offset(), 400, 1);
}

TEST_F(ScrollRectTest, FlickGlidesOnAndATapStopsItWithoutClicking) {
  Swipe({0, -200}, {0, 200}, 8);
  Up();
  Run(10);
  EXPECT_GT(view->Offset(), 700);
  Tap({0, 0});
  const float stopped = view->Offset();
  Run(30);
  EXPECT_EQ(view->Offset(), stopped);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollRectTest, EndsGiveWayAndSpringBack) {
  Swipe({0, 400}, {0, -400}, 10);
  // The finger pulls 800 past the start, but the view follows only part of the way.
  EXPECT_THAT(view->Offset(), testing::AllOf(testing::Lt(-100), testing::Gt(-450)));
  Up();
  Run(60);
  EXPECT_NEAR(view->Offset(), 0, 0.3f);

  // The finger brings this to about 3900; the flick carries on and settles at the end, 5000 -
  // 1000.
  view->SetOffset(3500);
  Swipe({0, -200}, {0, 200}, 4);
  Up();
  Run(90);
  EXPECT_NEAR(view->Offset(), 4000, 0.3f);
}

TEST_F(ScrollRectTest, WheelScrollsTheViewUnderTheMouseUpToItsEnd) {
  const auto turn = [this](Vec2 point, float notches) {
    Input::Current().QueueWheel(RootCanvas::ToScreen().Point(point), notches);
    Run(40);
    return view->Offset();
  };
  // The view reaches 200 to either side, so 400 is outside. Two notches inside move 360, and nine
  // back would pass 0 but stop there.
  EXPECT_NEAR(turn({400, 0}, -1), 0, 0.1f);
  EXPECT_NEAR(turn({0, 0}, -2), 360, 2);
  EXPECT_NEAR(turn({0, 0}, 9), 0, 0.1f);
}

TEST_F(ScrollRectTest, DragEndsOnceTheViewHasBeenDisabledForAFrame) {
  Down({0, 0});
  Move({0, 50});
  // Off and on again with no frame between keeps the drag alive. Further down a Move comes while
  // the view is off, which ends the drag, so the offset stays at 100 despite the later moves.
  view->SetEnabled(false);
  view->SetEnabled(true);
  Move({0, 100});
  view->SetEnabled(false);
  Move({0, 200});
  view->SetEnabled(true);
  Move({0, 300});
  Up();
  Run(10);
  EXPECT_NEAR(view->Offset(), 100, 0.1f);
  EXPECT_EQ(clicks, 0);
}

class ListScrollerTest : public CanvasFixture, public ListScrollerDelegate {
protected:
  // cell and count have their values before this body runs, so the overrides below are ready when
  // the list asks for its cells.
  ListScrollerTest() {
    ComponentRegistry::Current().Add<ListCell>("ListCell");
    Show(R"(<node name="list" size="500 200"><ScrollRect direction="horizontal"/>
              <ListScroller spacing="10" padding="20 0"/></node>)");
    list = &Get<ListScroller>("list");
    list->SetDelegate(this);
    list->ReloadData();
  }

  int GetNumberOfCells(ListScroller& /*scroller*/) override { return count; }
  float GetCellViewSize(ListScroller& /*scroller*/, int /*dataIndex*/) override { return 100; }
  ListCell* GetCellView(ListScroller& scroller, int /*dataIndex*/, int /*cellIndex*/) override {
    return &scroller.GetCellView(cell);
  }

  std::vector<int> RowsInView() const {
    std::vector<int> rows;
    for (const auto& shown : list->ActiveCells()) rows.push_back(shown->DataIndex());
    return rows;
  }
  Rect BoundsOfRow(int index) const { return BoundsOf(list->GetCellViewAtDataIndex(index)->GetNode()); }

  const Template cell = Parse("<node size='1 80'><ListCell/></node>");
  ListScroller* list = nullptr;
  int count = 100;
};

TEST_F(ListScrollerTest, JumpCentresARowAndReusesAHandfulOfCells) {
  // Row i starts at -250 + 20 + 110 * i: row 1 at -120, row 4 at 210 and row 5 at 320, beyond the
  // edge at 250.
  EXPECT_THAT(RowsInView(), testing::ElementsAre(0, 1, 2, 3, 4));
  EXPECT_THAT(BoundsOfRow(1), Spans(-120, -40, -20, 40));

  list->JumpToDataIndex(50, 0.5f, 0.5f, true, Ease::Linear, 0.1f);
  Run(8);
  EXPECT_THAT(RowsInView(), testing::ElementsAre(48, 49, 50, 51, 52));
  EXPECT_THAT(BoundsOfRow(50), Spans(-50, -40, 50, 40));
  EXPECT_EQ(list->GetCellViewAtDataIndex(0), nullptr);

  list->JumpToDataIndex(99, 0.5f, 0.5f);
  // The last row cannot be centred: scrolling ends with the padding at the edge, 250 - 20 = 230.
  EXPECT_THAT(BoundsOfRow(99), Spans(130, -40, 230, 40));
  EXPECT_LE(Get("content").Children().size(), 6);
}

TEST_F(ListScrollerTest, ReloadEndsAJumpAndCopesWithFewerRows) {
  list->JumpToDataIndex(50, 0, 0, true, Ease::Linear, 0.5f);
  Run(10);
  count = 2;
  list->ReloadData();
  list->SetChildAlignment(Alignment::TOP);
  Run(40);
  EXPECT_THAT(RowsInView(), testing::ElementsAre(0, 1));
  // Two rows need 20 + 100 + 10 + 100 + 20 = 250 and are centred in the 500, so row 0 starts at
  // -125 + 20 = -105.
  EXPECT_THAT(BoundsOfRow(0), Spans(-105, 20, -5, 100));

  count = 0;
  list->ReloadData();
  list->JumpToDataIndex(0);
  EXPECT_THAT(RowsInView(), testing::IsEmpty());
}

TEST_F(ListScrollerTest, ViewThatGrewWhileHiddenIsFilledWhenShown) {
  list->SetActive(false);
  list->GetRect().SetSize({720, 400});
  list->SetActive(true);
  // No frame is run first: showing the list fills it. Row 6 starts at -340 + 660 = 320, inside
  // 360; row 7 would start at 430.
  EXPECT_EQ(RowsInView().size(), 7);
  EXPECT_THAT(BoundsOfRow(0), Spans(-340, -40, -240, 40));
}

}  // namespace
}  // namespace magpie
