#include <csignal>
#include <ctime>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/asset.h"
#include "foundation/localization/localization_utils.h"
#include "playtest/game_hooks.h"
#include "reliability/disk_faults.h"
#include "reliability/monkey.h"
#include "reliability/trial.h"
#include "reliability/way_out.h"
#include "support/text_files.h"

namespace magpie {
namespace {

namespace fs = std::filesystem;
using Fate = DiskFaults::Fate;

class NothingLost : public Trial {
protected:
  // All that the player has found, won and bought, as one line. A map that is untouched or finished starts
  // afresh either way, and is left out.
  static std::string Ledger() {
    const DataManager& data = Data();
    std::string ledger = fmt::format("level {} completed {} packs {} adFree {} coins {} items {} {} {}",
                                     data.Level.Level, data.Level.CompletedLevel.size(),
                                     data.Tracking.IAPCount, data.Purchase.IsRemoveAdsForever,
                                     data.GetMoney(MoneyType::COIN), data.GetItem(ItemType::FIND),
                                     data.GetItem(ItemType::COMPASS), data.GetItem(ItemType::MAGNET));
    for (const auto& [groupId, group] : data.Level.ChallengeData) {
      if (group.Level > 1) ledger += fmt::format(" challenge {} at {}", groupId, group.Level);
    }
    for (const auto* maps : {&data.Level.LevelClassicProgresses, &data.Level.LevelMatchProgresses}) {
      for (const auto& [mapId, map] : *maps) {
        if (!map->IsValid() || map->RemainTargetNumber() == map->GetTotalTargetNumber()) continue;
        std::int64_t sumOfIds = 0;
        for (const auto& [idOnMap, target] : map->TargetObjects) sumOfIds += idOnMap;
        ledger += fmt::format(" map {} left {} #{}", mapId, map->RemainTargetNumber(), sumOfIds);
      }
    }
    return ledger;
  }

  // Starts the game, which must get past the splash screen, and gives the ledger that it loaded.
  std::string Start() {
    game.emplace(options);
    RunUntil(playtest::HasStarted);
    std::string ledger = Ledger();
    RunUntil([&] { return State().screen.value_or("screen_splash_art") != "screen_splash_art"; });
    return ledger;
  }

  void FindAndBuy() {
    WayOut(*game).PlayOn(2);
    WayOut(*game).ReachHome();
    PressButton("btnShop");
    RunSeconds(0.5);
    PressButton("btnBuy");
    WayOut(*game).ReachHome();
  }

  // In the child process. It writes down the ledger of the last frame shown and, while a frame is being
  // saved, that frame's too. A write to a file outlasts a kill.
  [[noreturn]] void PlayUntilKilled(int journal, int kind, Dice chance) try {
    std::string last;
    const auto note = [&](char mark) {
      const std::string line = game && playtest::HasStarted() ? mark + Ledger() + '\n' : last;
      if (std::exchange(last, line) != line && write(journal, line.data(), line.size()) < 0) std::abort();
    };
    const int fatalWrite = kind == 0 ? chance.Between(1, 120) : 0;
    const DiskFaults disk([&](int write) {
      note('?');
      return write == fatalWrite ? Fate::Killed : Fate::Written;
    });
    options.onFrameShown = [&, framesLeft = kind == 0 ? 6000 : chance.Between(1, 3000)]() mutable {
      note('=');
      if (--framesLeft != 0) return;
      if (kind != 2) raise(SIGKILL);
      sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
      const itimerspec soon{.it_value = {.tv_nsec = chance.Between(1, 20'000'000)}};
      timer_t timer{};
      if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &soon, nullptr) != 0)
        std::abort();
    };
    game.emplace(options);
    for (Monkey monkey(chance.Between(0, 1'000'000));; monkey.Play(*game, 600)) WayOut(*game).PlayOn(4);
  } catch (const std::exception& error) {
    log.Add(LogLevel::Exception, error.what());
    log.Print();
    std::abort();
  }

  const fs::path saveFile = dataFolder.Path() / "save.db";
  const int faults = Setting("MAGPIE_FAULTS", 3);
};

// Of three kills one comes in the middle of a write, and one between two frames. In a long run the third
// comes from a timer, at any instruction, and so cannot be repeated.
TEST_F(NothingLost, ToAKill) {
  const int kills = Setting("MAGPIE_KILLS", 0);
  const fs::path journalFile = dataFolder.Path() / "journal";
  std::string shown = Start();
  int changes = 0;
  for (int kill = 0; kill < (kills > 0 ? kills : 6); ++kill) {
    // The first two hit a new player.
    if (kill == 2) {
      Reinstall();
      StartAdvanced();
      shown = Start();
    }
    Stop();
    const Dice chance(dice.Between(0, 1'000'000));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
      PlayUntilKilled(fileno(std::fopen(journalFile.c_str(), "w")), kill % (kills > 0 ? 3 : 2), chance);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill " << kill;

    const std::string before = shown;
    std::string saving = shown;
    std::string journal = ReadWholeFile(journalFile);
    WriteText(journalFile, journal.erase(journal.rfind('\n') + 1));
    for (const std::string& line : ReadLines(journalFile)) {
      saving = line.substr(1);
      if (line.front() == '=') shown = saving;
    }
    const std::string loaded = Start();
    ASSERT_THAT(loaded, testing::AnyOf(shown, saving)) << "kill " << kill;
    ASSERT_THAT(log.Errors(), testing::IsEmpty());
    changes += loaded != before;
    shown = loaded;
    log.Clear();
  }
  EXPECT_GT(changes, 0) << "Every kill came before there was anything to lose";
  fmt::print("kills after new progress {}\n", changes);
}

TEST_F(NothingLost, ToAWriteThatFailsOnce) {
  StartAdvanced();
  for (int fault = 0; fault < faults; ++fault) {
    Stop();
    const DiskFaults disk([failing = dice.Between(1, 24)](int write) {
      return write == failing ? Fate::Refused : Fate::Written;
    });
    Start();
    FindAndBuy();
    const std::string shown = Ledger();
    // The saves are taken as they lie, so that the last attempt at the game's end cannot make up for
    // anything.
    const TemporaryFolder copy;
    fs::copy(dataFolder.Path(), copy.Path());
    Stop();
    fs::remove_all(dataFolder.Path());
    fs::copy(copy.Path(), dataFolder.Path());
    ASSERT_EQ(Start(), shown) << "fault " << fault;
    ASSERT_THAT(log.Errors(), testing::Each(testing::AnyOf(testing::StartsWith("Cannot save"),
                                                           testing::Truly(Monkey::IsProvoked))));
    log.Clear();
  }
}

TEST_F(NothingLost, ThatWasSavedBeforeAllWritesFailAndThePlayerIsTold) {
  StartAdvanced();
  for (int fault = 0; fault < faults; ++fault) {
    std::string saved = Start();
    Stop();
    bool isFull = false;
    bool wasTold = false;
    // A write that fails while the log is folded into the file comes after the frame's saves are safe.
    std::string saving = saved;
    options.onFrameShown = [&] {
      if (!playtest::HasStarted()) return;
      if (!isFull) saved = Ledger();
      wasTold = wasTold || (isFull && HasText(LocalizationUtils::GetCommon("Save_failed")));
    };
    {
      const DiskFaults disk([&, first = dice.Between(1, 24)](int write) {
        if (write == first) saving = game && playtest::HasStarted() ? Ledger() : saved;
        isFull = write >= first;
        return isFull ? Fate::Refused : Fate::Written;
      });
      Start();
      FindAndBuy();
      Stop();
    }
    options.onFrameShown = nullptr;
    EXPECT_TRUE(wasTold) << "fault " << fault;
    EXPECT_EQ(log.Count("Cannot save"), 1);
    log.Clear();
    ASSERT_THAT(Start(), testing::AnyOf(saved, saving)) << "fault " << fault;
  }
}

// Damage may cost progress, but never silently, and never the game.
TEST_F(NothingLost, SilentlyToAFileThatIsCutShortOrOverwritten) {
  for (int fault = 0; fault < 2 * faults; ++fault) {
    Reinstall();
    StartAdvanced();
    const std::string saved = Start();
    Stop();
    const int size = static_cast<int>(fs::file_size(saveFile));
    const int offset = dice.Between(1, size - 1);
    if (fault % 2 == 0) {
      fs::resize_file(saveFile, dice.OneIn(2) ? offset : offset / 4096 * 4096 + 4096);
    } else {
      std::fstream file(saveFile, std::ios::in | std::ios::out | std::ios::binary);
      file.seekp(dice.OneIn(4) ? 0 : offset);
      for (int bytes = dice.Between(8, 5000); bytes > 0; --bytes)
        file.put(static_cast<char>(dice.Between(0, 255)));
    }

    const std::string loaded = Start();
    if (loaded != saved)
      ASSERT_TRUE(log.Contains("is damaged") || log.Contains("cannot be read")) << "fault " << fault;
    WayOut(*game).PlayOn(2);
    const std::string shown = Ledger();
    Stop();
    ASSERT_EQ(Start(), shown) << "fault " << fault;
    log.Clear();
  }
}

}  // namespace
}  // namespace magpie
