/*
 * Brings the game into states that could trap a player, such as outdated or extreme saves, missing
 * assets, a clock put back or a failing network, and checks that it recovers. The trouble is set
 * up through the saves, the asset folder or driver commands, after which WayOut looks for the home
 * screen or the test waits for an expected dialog. The rounds of level and home instead compare
 * counts of nodes and tasks, to show that nothing piles up. Where errors are expected, the log is
 * cleared before the test ends.
 */
#include <set>

#include <gmock/gmock.h>

#include "foundation/constants/level_type.h"
#include "gameplay/modes/base_level_controller.h"
#include "reliability/monkey.h"
#include "reliability/trial.h"
#include "reliability/way_out.h"
#include "support/text_files.h"

namespace magpie {
namespace {

namespace fs = std::filesystem;

class NeverStuck : public Trial {
protected:
  // The next start finds every asset but those whose file names begin like this.
  void Withhold(const std::string& name) {
    assets.emplace();
    options.assetFolder = assets->Path();
    const fs::path whole = FindAssetFolder();
    for (const auto& entry : fs::recursive_directory_iterator(whole)) {
      // The iterator gives a folder before its contents, so the parent of a copy exists by the
      // time a link goes into it.
      const fs::path copy = options.assetFolder / entry.path().lexically_relative(whole);
      if (entry.is_directory()) {
        fs::create_directory(copy);
      } else if (!entry.path().filename().string().starts_with(name)) {
        // Links keep the real assets out of reach: renaming one in this folder does not move the
        // file behind it.
        fs::create_symlink(entry.path(), copy);
      }
    }
  }

  std::optional<TemporaryFolder> assets;
};

// The parameter is the number of modes that take turns.
class Rounds : public Trial, public testing::WithParamInterface<int> {};

TEST_P(Rounds, OfLevelAndHomeLeaveNothingBehind) {
  StartAdvanced();
  WayOut(*game).ReachHome();
  RemoveAdverts();
  const int modes = GetParam();
  std::pair<size_t, size_t> settled;
  for (int round = 0; round < 30; ++round) {
    Play(round % modes, 1);
    WayOut(*game).PlayOn(1);
    WayOut(*game).ReachHome();
    RunSeconds(2);
    const std::pair counts(State().nodes, State().tasks);
    // By a mode's second round its pools are full.
    if (round < 2 * modes) settled = counts;
    // With one mode, rounds 0 and 1 set the mark and rounds 2 to 29 must match it exactly. The
    // rounds that set the mark compare it with itself and cannot fail here.
    ASSERT_EQ(counts, settled) << "nodes and tasks after round " << round;
  }
  EXPECT_THAT(log.Errors(), testing::Each(testing::Truly(Monkey::IsProvoked)));
  log.Clear();
}

INSTANTIATE_TEST_SUITE_P(Thirty, Rounds, testing::Values(1, LevelType::CHALLENGE_GEMSTONE + 1));

TEST_F(NeverStuck, OnAMapThatHasChangedSinceItWasSaved) {
  StartAdvanced();
  WayOut(*game).ReachHome();
  RemoveAdverts();
  for (const int type : {LevelType::CLASSIC, LevelType::MATCH}) {
    // Objects that are no more, far off the map; an odd number found, and left.
    const auto old = std::make_shared<PlayerProgressData>(1);
    old->AddObjectRequirement({.ObjectId = 99999, .Number = type == LevelType::CLASSIC ? 174 : 10});
    for (int index = 0; index < 3; ++index) old->AddObject({99999, 99999000 + index, 3, {500, 500}, 0});
    (type == LevelType::CLASSIC ? Data().Level.LevelClassicProgresses
                                : Data().Level.LevelMatchProgresses)[1] = old;

    Play(type, 1);
    // Of 174 classic objects three are still to be found, so 174 - 3 = 171 count as found. On the
    // match map 10 - 3 gives 7, and the count expected is 6, the nearest multiple of three below
    // it.
    EXPECT_EQ(Level().total - Level().remaining, type == LevelType::CLASSIC ? 171 : 6);
    Player().Win();
    WayOut(*game).ReachHome();
  }
  ForgiveMatchNotice();
}

TEST_F(NeverStuck, AMapGoesOnInTheVariantInWhichItWasBegun) {
  StartAdvanced();
  WriteText(dataFolder.Path() / "remote_config.json", R"({"ab_story_level": 1})");
  Restart();
  WayOut(*game).ReachHome();
  // A copy rather than a reference, taken before the level opens, so that play cannot change what
  // the targets are compared with.
  const PlayerProgressData begun = *Data().Level.LevelClassicProgresses.at(2);
  Play(LevelType::CLASSIC, 2);
  // Shows that the new setting did reach the controller. Without this, equal targets could just
  // mean that the setting was ignored.
  ASSERT_EQ(Manager().Controller()->ABMapId, 1);
  EXPECT_TRUE(Manager().Controller()->Progress()->TargetObjects == begun.TargetObjects);
}

// The fuzzers stop at the records; this takes their most extreme seeds through the screens.
TEST_F(NeverStuck, OnSavesAtTheLimitsOfEveryField) {
  Stop();
  const fs::path corpus = MAGPIE_CORPUS_DIR;
  for (SaveDatabase saves(dataFolder.Path() / "save.db");
       std::string record : {"Level", "Resource", "Setting", "Tracking", "Purchase"}) {
    // The key is made while the name still has its capital, and the folder is looked up without
    // it: "Level" is saved as PlayerLevelData from level/extreme.json. The database belongs to the
    // loop and closes with it, before the game starts on the same file.
    const std::string key = fmt::format("Player{}Data", record);
    record.front() = static_cast<char>(std::tolower(record.front()));
    saves.Save(key, ReadWholeFile(corpus / record / "extreme.json"));
  }
  fs::copy(corpus / "remote_config/extreme.json", dataFolder.Path() / "remote_config.json");
  game.emplace(options);
  Monkey(seed).Play(*game, Setting("MAGPIE_MONKEY_FRAMES", 6000));
  WayOut(*game).ReachHome();
  EXPECT_FALSE(log.Contains("cannot be read"));
  log.Clear();
}

TEST_F(NeverStuck, TheOnlineCheckGoesOnWhenTheClockIsPutBack) {
  StartFirstLevel();
  Do("clock -300000000");
  Do("network off");
  RunUntil([&] { return HasDialog("modal_connection_warning"); }, 2 * PATIENCE_FRAMES);
}

TEST_F(NeverStuck, UnderAPileOfWarningsFromANetworkThatComesAndGoes) {
  StartFirstLevel();
  for (const char* network : {"network off", "network on", "network off"}) {
    Do(network);
    Do("clock 61");
    RunSeconds(2);
  }
  // The network fails twice, yet exactly one warning may be open at the end.
  EXPECT_THAT(State().dialogs, testing::ElementsAre("modal_connection_warning"));
}

TEST_F(NeverStuck, BehindTheCloudsWhenTheHomeScreenDoesNotLoad) {
  Withhold("nothing");
  Restart();
  StartFirstLevel();
  const fs::path home = options.assetFolder / "screen_home_menu.template";
  fs::rename(home, options.assetFolder / "aside");
  PressButton("btnHome");
  RunUntil([&] { return log.Contains("Cannot open the screen"); });
  // The file comes back only after the failure is in the log, so the home screen is sure to have
  // failed once before WayOut tries again.
  fs::rename(options.assetFolder / "aside", home);
  WayOut(*game).ReachHome();
  log.Clear();
}

TEST_F(NeverStuck, InALevelThatLacksAnAsset) {
  for (const char* name :
       {"screen_game_play.", "background_", "scriptable_level_0", "10", "tutorial.", "flying_item."}) {
    SCOPED_TRACE(name);
    Withhold(name);
    Reinstall();
    Monkey(seed).Play(*game, 1200);
    WayOut(*game).ReachHome();
    EXPECT_TRUE(log.Contains("Cannot load the asset"));
    log.Clear();
  }
}

// Without some of them the game cannot start, but it must never crash. For the long run only.
TEST_F(NeverStuck, DISABLED_NoMissingAssetIsACrash) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(FindAssetFolder())) {
    // One of a kind is enough: "background_" stands for all five.
    const std::string name = entry.path().filename();
    // The cut is at the first digit, so numbered variants share one prefix, while a name without
    // digits is kept whole, extension included.
    if (!name.ends_with(".png")) names.insert(name.substr(0, name.find_first_of("0123456789")));
  }
  names.erase("");
  for (const std::string& name : names) {
    // The player is installed and advanced with the complete assets, since StartAdvanced() reads
    // the layouts of the maps. Only the restart after Withhold() meets the gap.
    options.assetFolder.clear();
    Reinstall();
    // For tutorial assets the player stays new, because StartAdvanced() sets a later tutorial
    // step.
    if (name.find("tutorial") == name.npos) StartAdvanced();
    Withhold(name);
    Restart();
    Monkey(dice.Between(0, 1'000'000)).Play(*game, 2500);
    log.Clear();
  }
  fmt::print("assets withheld {}\n", names.size());
}

}  // namespace
}  // namespace magpie
