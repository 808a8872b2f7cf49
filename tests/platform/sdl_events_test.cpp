/*
 * Pushes SDL events into the queue, pumps them as a frame of the game would, and looks at the
 * touches and pauses that come out. Frame keeps the outcome of Pump in the fixture, so a test can
 * also ask whether the window needs drawing again.
 */
#include "platform/sdl/sdl_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/app_local.h"
#include "engine/core/display.h"
#include "engine/core/input.h"
#include "platform/sdl/sdl_window.h"

namespace magpie {
namespace {

class SdlEventsTest : public testing::Test {
protected:
  // Empties the queue of what opening the window put there, so that a test sees the effects of its
  // own events.
  SdlEventsTest() { events.Pump(); }

  // The touches of the frame that follows these events.
  std::span<const Touch> Frame(std::initializer_list<SDL_Event> sent) {
    for (SDL_Event event : sent) SDL_PushEvent(&event);
    outcome = events.Pump();
    Input::Current().BeginFrame();
    return Input::Current().Touches();
  }

  static SDL_Event Click(Uint32 mouse, Uint8 button, int x, int y) {
    return {.button = {.type = SDL_MOUSEBUTTONDOWN,
                       .which = mouse,
                       .button = button,
                       .state = SDL_PRESSED,
                       .x = x,
                       .y = y}};
  }
  static SDL_Event Window(Uint8 change) { return {.window = {.type = SDL_WINDOWEVENT, .event = change}}; }

  AppScope scope;
  std::unique_ptr<SdlWindow> window = SdlWindow::OpenOffscreen({100, 200});
  SdlEvents events{*window};
  SdlEvents::Outcome outcome;
};

TEST_F(SdlEventsTest, ATouchAndTheLeftButtonAreOneFingerEach) {
  // SDL also reports a touch as a click of SDL_TOUCH_MOUSEID, which would count the finger twice.
  // The right button is no finger at all, so two of the four events remain.
  const auto touches = Frame({
      {.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 0, .x = 0.25f, .y = 0.25f}},
      Click(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 25, 50),
      Click(0, SDL_BUTTON_RIGHT, 1, 1),
      Click(0, SDL_BUTTON_LEFT, 50, 150),
  });
  ASSERT_EQ(touches.size(), 2u);
  // A finger's place is a fraction of the window and counts from the top, while the game counts
  // from the bottom: 0.25 * 100 = 25 across, and 200 - 0.25 * 200 = 150 up.
  EXPECT_EQ(touches[0].position, Vec2(25, 150));
  EXPECT_EQ(touches[1].position, Vec2(50, 50));
}

TEST_F(SdlEventsTest, MinimisingPausesAndTakesTheFingersAway) {
  std::vector<bool> pauses;
  Display::Current().pauseChanged.AddListener([&](bool isPaused) { pauses.push_back(isPaused); });
  Frame({Click(0, SDL_BUTTON_LEFT, 50, 150)});

  // The button was never released, so minimising has to end its touch, as cancelled and not as an
  // ordinary lift.
  const auto touches = Frame({Window(SDL_WINDOWEVENT_MINIMIZED)});
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].phase, TouchPhase::Cancelled);

  Frame({Window(SDL_WINDOWEVENT_RESTORED)});
  EXPECT_TRUE(outcome.shouldRedraw);
  EXPECT_EQ(pauses, (std::vector{true, false}));

  // Coming back to a full-screen advert does not resume the game behind it.
  Display::Current().SetCovered(true);
  Frame({Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)});
  // Covering and minimising together add a single pause, and restoring the window adds no resume
  // while the cover is there.
  EXPECT_EQ(pauses, (std::vector{true, false, true}));
}

}  // namespace
}  // namespace magpie
