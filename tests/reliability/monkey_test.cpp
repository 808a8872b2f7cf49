/*
 * Lets a seeded Monkey loose on the game in bouts and checks that WayOut can still bring the
 * player home in the end. Run() alternates the monkey with WayOut or a restart, while a hook on
 * the frames shown watches the balances and the log is judged after each bout. The last test plays
 * one seed twice from a fresh install and compares the saved records and event files.
 */
#include "reliability/monkey.h"

#include "engine/ports/port.h"
#include "engine/ports/save_store.h"
#include "playtest/game_hooks.h"
#include "reliability/trial.h"
#include "reliability/way_out.h"
#include "support/text_files.h"

namespace magpie {
namespace {

class Monkeys : public Trial {
protected:
  void SetUp() override {
    options.onFrameShown = CheckBalances;
    Trial::SetUp();
  }

  static void CheckBalances() {
    if (!playtest::HasStarted()) return;
    const PlayerResourceData& wallet = Data().Resource;
    for (const auto* amounts : {&wallet.MoneyData, &wallet.ItemData, &wallet.ExchangeData}) {
      for (const auto& [id, amount] : *amounts) {
        if (amount < 0) throw std::runtime_error(fmt::format("The balance of {} is {}", id, amount));
      }
    }
  }

  // Bouts of nonsense. After each, a player must be able to go on; or the game is ended where it stands.
  void Run(int frames) {
    Monkey monkey(seed);
    int played = 0;
    while (played < frames) {
      played += monkey.Play(*game, dice.Between(600, 3000));
      // Of the nine outcomes, 1 and 2 go home, 3 to 5 play on by 3, 6 plays on by 60, and 7 and 8
      // restart. On 9 nothing comes between, so the next bout starts from whatever mess this one
      // left.
      const int sequel = dice.Between(1, 9);
      if (sequel <= 2) {
        WayOut(*game).ReachHome();
      } else if (sequel <= 6) {
        WayOut(*game).PlayOn(sequel == 6 ? 60 : 3);
      } else if (sequel <= 8) {
        // Only a first load takes time, so each start is another chance for the races with it.
        options.pacing = dice.OneIn(2) ? AssetStore::Pacing::Sluggish : AssetStore::Pacing::Repeatable;
        ++options.seed;
        Restart();
      }
      ForgiveWhatWasProvoked();
    }
    WayOut(*game).ReachHome();
    ForgiveWhatWasProvoked();
    RunSeconds(10);
    EXPECT_LE(State().tasks, 1u) << "Only the banner's refresh goes on for ever";
    for (const auto& [place, visits] : monkey.Visits()) fmt::print("visited {} {}\n", place, visits);
    fmt::print("monkey frames {}\n", played);
  }

  // An error that the monkey is not known to provoke ends the test with an exception. The log is
  // cleared only once its lines have passed, so the next call judges new lines alone.
  void ForgiveWhatWasProvoked() {
    for (const std::string& line : log.Errors()) {
      if (!Monkey::IsProvoked(line)) throw std::runtime_error("The error log says: " + line);
    }
    log.Clear();
  }

  const int frames = Setting("MAGPIE_MONKEY_FRAMES", 12000);
};

TEST_F(Monkeys, LeaveANewPlayerAWayOut) {
  if (seed % 2 == 1) options.pacing = AssetStore::Pacing::Sluggish;
  Reinstall();
  Run(frames);
}

TEST_F(Monkeys, LeaveAnAdvancedPlayerAWayOut) {
  StartAdvanced();
  Run(frames);
}

TEST_F(Monkeys, OfTheSameSeedLeaveTheSameSavesAndEvents) {
  const auto play = [&] {
    Reinstall();
    StartAdvanced();
    // Half the frames, because the lambda runs twice: 12000 gives 6000 a run.
    Monkey(seed).Play(*game, frames / 2);
    ForgiveWhatWasProvoked();
    std::vector<std::string> left;
    for (const char* record : {"Level", "Resource", "Setting", "Tracking", "Purchase"})
      left.push_back(Port<SaveStore>().Load(fmt::format("Player{}Data", record)));
    Stop();
    for (const char* file : {"analytics.jsonl", "attribution.jsonl"}) {
      const std::vector<std::string> events = ReadLines(dataFolder.Path() / file);
      EXPECT_FALSE(events.empty()) << file;
      left.insert(left.end(), events.begin(), events.end());
    }
    return left;
  };
  const std::vector<std::string> first = play();
  const std::vector<std::string> second = play();
  // The sizes are settled first, because the loop indexes the second run by the length of the
  // first.
  ASSERT_EQ(first.size(), second.size());
  for (size_t line = 0; line < first.size(); ++line) ASSERT_EQ(first[line], second[line]);
}

}  // namespace
}  // namespace magpie
