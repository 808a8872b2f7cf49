// What frames cost, as far as that can be counted. Times are the benchmark's business.
#include "engine/render/draw_list.h"
#include "foundation/constants/level_type.h"
#include "support/home_journey.h"

namespace magpie {
namespace {

class FrameCost : public HomeJourney {
protected:
  // Of so many frames, those that look different from the one before.
  int CountChanges(int frames) {
    int changes = 0;
    DrawList::Picture before = game->Draw().GetPicture();
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames(1);
      const DrawList::Picture& now = game->Draw().GetPicture();
      if (now == before) continue;
      ++changes;
      before = now;
    }
    return changes;
  }

  void DragAround() {
    for (const Vec2 way : {Vec2(0, 500), Vec2(-400, 0), Vec2(0, -500), Vec2(400, 0)}) {
      game->Drag(MIDDLE - way, MIDDLE + way);
    }
  }
};

TEST_F(FrameCost, PanningAWholeWorldAllocatesNothingAndTakesFewDrawCalls) {
  constexpr int MOST_DRAW_CALLS = 20;
  StartFirstLevel();
  Player().Find(101);
  game->Pinch(MIDDLE, 900, 200);
  // The banner changes once a minute, which is an event.
  log.Clear();
  RunUntil([&] { return log.Count("log event ad_") > 0; }, 61 * 60);
  DragAround();
  game->TakePerfReport();

  // Long enough for every booster's bounce and a push of the user properties.
  for (int round = 0; round < 13; ++round) DragAround();
  const playtest::PerfReport report = game->TakePerfReport();
#if !__has_feature(address_sanitizer)  // That counts the allocations inside the C libraries too.
  EXPECT_EQ(report.allocations, 0);
#endif
  EXPECT_GT(report.frames, 35 * 60);

  game->SetRendering(true);
  game->Drag(MIDDLE, MIDDLE + Vec2(0, 500));
  EXPECT_LE(game->TakePerfReport().drawCalls, MOST_DRAW_CALLS);
}

TEST_F(FrameCost, TheHomeScreenAndItsDialogsComeToRest) {
  ArriveHome();
  RunSeconds(7);
  EXPECT_EQ(CountChanges(300), 0);
  for (const char* dialog : {"modal_setting", "modal_language"}) {
    Do(fmt::format("open {}", dialog));
    RunSeconds(1);
    EXPECT_EQ(CountChanges(120), 0) << dialog;
  }
}

TEST_F(FrameCost, ALevelWithNothingAliveInViewChangesOnlyWhileABoosterBounces) {
  constexpr int BOUNCE_FRAMES = 43;
  StartFirstLevel();
  game->Pinch(MIDDLE, 200, 900);
  // Below the first area, where nothing hides.
  for (int i = 0; i < 8; ++i) game->Drag({540, 1300}, {540, 300});
  RunSeconds(3);
  EXPECT_LE(CountChanges(5 * 60), BOUNCE_FRAMES);
}

}  // namespace
}  // namespace magpie
