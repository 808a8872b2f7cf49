/*
 * Follows the game from the splash screen to the first screen a player can use. The tests plant a
 * saved state while the splash screen is up, because that state decides whether start-up leads
 * home or into a map. The last test starts the game again over damaged surroundings and checks
 * that the progress survives.
 */
#include <sys/stat.h>

#include "support/home_journey.h"

namespace magpie {
namespace {

using StartUp = HomeJourney;

TEST_F(StartUp, TheBarCountsEveryPercentOnce) {
  WaitForScreen("screen_splash_art");
  Data().Level.Level = 99;
  std::vector<int> shown;
  RunUntil([&] {
    const Snapshot state = State();
    for (const auto& [text, fits, box] : state.texts) {
      // A number is stored only when it differs from the last one. Without gaps or steps back, a
      // run from 2 to 100 has 99 entries, equal to 100 - 2 + 1, and any skipped percent breaks
      // that equation below.
      if (text.ends_with('%') && (shown.empty() || shown.back() != std::stoi(text)))
        shown.push_back(std::stoi(text));
    }
    return state.screen != "screen_splash_art";
  });
  ASSERT_GE(shown.size(), 99U);
  EXPECT_EQ(shown.back(), 100);
  EXPECT_EQ(shown.back() - shown.front() + 1, std::ssize(shown));
}

TEST_F(StartUp, OnlyAMapThatWasNeverOpenedIsEnteredAtOnce) {
  constexpr int NONE = -1;
  constexpr int HOME = 0;
  const struct {
    const char* player;
    int level;
    // Targets left on a map already begun, or NONE for a map never opened. With 0 left the map
    // counts as finished, so start-up goes on to the next one.
    int remaining;
    int leadsTo;
  } cases[] = {
      {"fresh install", 1, NONE, 1},
      {"map begun", 1, 4, HOME},
      {"new map reached", 2, NONE, 2},
      {"level without a row", 99, NONE, HOME},
      {"last target found, win never shown", 1, 0, 2},
  };
  for (const auto& start : cases) {
    SCOPED_TRACE(start.player);
    Reinstall();
    WaitForScreen("screen_splash_art");
    Data().Level.Level = start.level;
    if (start.remaining != NONE) BeginMap(start.level, start.remaining);
    WaitForScreen(start.leadsTo == HOME ? "screen_home_menu" : "screen_game_play");
    // At home there is no level, so the default one is used, and its id has to equal HOME.
    EXPECT_EQ(State().level.value_or(Snapshot::Level{}).id, start.leadsTo);
  }
}

TEST_F(StartUp, WaitsForANetwork) {
  Do("network off");
  WaitForScreen("screen_splash_art");
  BeginMap(1, 4);
  WaitForDialog("modal_connection_warning");
  RunSeconds(3);
  EXPECT_EQ(State().screen, "screen_splash_art");

  Do("network on");
  PressButton("buttonTryAgain");
  WaitForScreen("screen_home_menu");
}

TEST_F(StartUp, KeepsTheSavesAndGoesOnAmongHostileFiles) {
  namespace fs = std::filesystem;
  ArriveHome(3);
  Data().AddMoney(MoneyType::COIN, 123);
  Data().SaveData();
  const int coins = Data().GetMoney(MoneyType::COIN);

  // The new game takes over the old clock, so that time goes on from where it stopped.
  options.clock = game->GetClock();
  game.reset();
  setenv("LC_ALL", "Luxembourgish", 1);
  fs::create_directory(dataFolder.Path() / "save.db-wal");
  for (const char* name : {"remote_config.json", "analytics.jsonl", "attribution.jsonl"}) {
    fs::remove(dataFolder.Path() / name);
    // Opening a named pipe can block until something opens its other end, so the game has to
    // notice that this is no ordinary file before it opens it.
    mkfifo((dataFolder.Path() / name).c_str(), 0600);
  }
  game.emplace(options);
  WaitForScreen("screen_home_menu");
  // Long enough for the user properties, which write the dates in the device's culture.
  RunSeconds(40);

  EXPECT_EQ(Data().Level.Level, 3);
  EXPECT_EQ(Data().GetMoney(MoneyType::COIN), coins);
  EXPECT_EQ(log.Count("LC_ALL=\"Luxembourgish\""), 1);
  EXPECT_EQ(log.Count("save.db-wal is a folder"), 1);
  EXPECT_EQ(log.Count("remote_config.json: it is not a file"), 1);
  EXPECT_EQ(log.Count("analytics.jsonl (it is not a file)"), 1);
  EXPECT_EQ(log.Errors().size(), 2u);
  log.Clear();
}

}  // namespace
}  // namespace magpie
