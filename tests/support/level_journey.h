// A journey that can look into the running game, and plays levels through the bot.
#pragma once

#include <fmt/core.h>

#include "foundation/instances/single_behaviour.h"
#include "foundation/instances/singleton.h"
#include "gameplay/boosters/base_booster.h"
#include "gameplay/level/level_manager.h"
#include "player_state/data_manager.h"
#include "playtest/player.h"
#include "support/journey.h"

namespace magpie {

class LevelJourney : public Journey {
protected:
  static constexpr Vec2 MIDDLE{540, 960};

  static DataManager& Data() { return Singleton::Of<DataManager>(); }
  static LevelManager& Manager() { return SingleBehaviour::Of<LevelManager>(); }

  static void SetMoney(int moneyType, int amount) {
    Data().SubMoney(moneyType, Data().GetMoney(moneyType));
    Data().AddMoney(moneyType, amount);
  }

  playtest::Player Player() { return playtest::Player(*game); }
  Snapshot::Level Level() { return State().level.value(); }

  // By taps, from a fresh install or any moment of the first level, to free play with no booster at work. A
  // fresh install ends up with six targets found and two find boosters.
  void PassTutorial() {
    Player().PlayUntil([](const Snapshot& state) {
      return IsInPlay(state) && !Manager().IsTutorialShowing() && !BaseBooster::IsBlocked();
    });
  }

  // From the game's start into story level 1, which a fresh install goes straight to, without its tutorial.
  void StartFirstLevel() {
    constexpr int LAST_TUTORIAL_STEP = 3;
    WaitForScreen("screen_splash_art");
    Data().Tracking.SetTutorialStepId(LAST_TUTORIAL_STEP);
    WaitForPlay();
  }

  // Until play begins, which is also when the display starts to slide in.
  void Load(int levelType, int levelId) {
    RunUntil([] { return !Manager().IsLoading(); });
    Do(fmt::format("play {} {}", levelType, levelId));
    RunUntil([] { return !Manager().IsLoading(); });
  }

  void WaitForLevel(int levelType, int levelId) {
    RunUntil([&] {
      return !Manager().IsLoading() && Manager().LvlType == levelType && Manager().LvlId == levelId;
    });
  }

  void Play(int levelType, int levelId = 1) {
    Load(levelType, levelId);
    WaitForPlay();
  }

  // Until the clouds are gone and the display has slid in.
  void WaitForPlay() {
    RunUntil([&] { return IsInPlay(State()); });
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

  // Sits through the rewarded advert that is coming, and closes it.
  void WatchAdvert() {
    RunUntil([&] { return State().advert == "rewarded"; });
    RunSeconds(6);
    PressButton("advertClose");
    RunSeconds(0.5);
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

private:
  static bool IsInPlay(const Snapshot& state) {
    return state.level && state.level->state == "PLAY" && state.overlays.empty();
  }
};

}  // namespace magpie
