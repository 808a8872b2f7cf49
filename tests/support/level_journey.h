// A journey of a player who has been through the tutorial, and plays levels through the bot.
#pragma once

#include <fmt/core.h>

#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "gameplay/level/level_manager.h"
#include "player_state/data_manager.h"
#include "playtest/player.h"
#include "support/journey.h"

namespace magpie {

class LevelJourney : public Journey {
protected:
  static DataManager& Data() { return Singleton::Of<DataManager>(); }
  static LevelManager& Manager() { return SingleBehaviour::Of<LevelManager>(); }

  playtest::Player Player() { return playtest::Player(*game); }
  Snapshot::Level Level() { return State().level.value(); }

  // From the game's start into story level 1, which a fresh install goes straight to.
  void StartFirstLevel() {
    constexpr int LAST_TUTORIAL_STEP = 3;
    WaitForScreen("screen_splash_art");
    Data().Tracking.SetTutorialStepId(LAST_TUTORIAL_STEP);
    WaitForPlay();
  }

  void Play(int levelType, int levelId) {
    Do(fmt::format("play {} {}", levelType, levelId));
    WaitForPlay();
  }

  // Until the clouds are gone and the display has slid in.
  void WaitForPlay() {
    RunUntil([&] {
      const Snapshot state = State();
      return state.level && state.level->state == "PLAY" && state.overlays.empty();
    });
    RunSeconds(1.5);
  }

  void WaitForHome() {
    WaitForScreen("screen_home_menu");
    RunUntil([&] { return State().overlays.empty(); });
  }

  // For the dialogs that ignore presses during their first second.
  void PressGuarded(std::string_view button) {
    RunUntil([&] { return HasButton(button); });
    RunSeconds(1.1);
    PressButton(button);
  }

  // The game refuses an interstitial within 90 s of the last with a line in the error log, and a bot is
  // quick.
  static void RemoveAdverts() {
    Data().Purchase.PurchasedRemoveAds = true;
    Data().Purchase.IsRemoveAdsForever = true;
  }

  // A match level reports the opening dialog that it lacks as an error. That is to be the only one.
  void ForgiveMatchNotice() {
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[ToDo] Show modal level begin of the match mode"});
    log.Clear();
  }
};

}  // namespace magpie
