/*
 * Checks which values the remote config gives: defaults without a usable file, fetched ones until
 * the cache expires, and a cheat over both. Serve writes the file that Init and FetchData read.
 */
#include "services/remote_config/remote_config_manager.h"

#include <functional>

#include <sys/stat.h>

#include "engine/core/wait.h"
#include "support/game_fixture.h"
#include "support/text_files.h"

namespace magpie {
namespace {

class RemoteConfigManagerTest : public GameFixture {
protected:
  void Serve(std::string_view json) { WriteText(dataFolder.Path() / "remote_config.json", json); }

  RemoteConfigManager config;
};

TEST_F(RemoteConfigManagerTest, GivesTheDefaultsBeforeInitAndWithoutAFile) {
  EXPECT_EQ(config.GetDelayFirstInterAdInterval(), 180);
  EXPECT_EQ(log.Errors().size(), 1U);

  Await(config.Init());
  EXPECT_EQ(config.GetABLevelId(), 0);
  EXPECT_EQ(config.GetDelayFirstInterAdInterval(), 180);
  EXPECT_TRUE(config.GetResetInterAfterRewardAd());
  // Still the one error from reading before Init; a missing file adds none.
  EXPECT_EQ(log.Errors().size(), 1U);
}

TEST_F(RemoteConfigManagerTest, WhatCannotBeReadIsLoggedAndGivesTheDefault) {
  // Nesting this deep could exhaust the stack of a parser that recurses for each bracket.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  const auto withInterval = [](const std::string& value) {
    return R"({"interstitial_ad_interval":)" + value + "}";
  };
  // Among the numbers, 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, 1e999 exceeds a
  // double, and 1.5 must not be cut to 1.
  for (const std::string& file :
       {std::string("{broken"), std::string(), deep, withInterval(R"("soon")"), withInterval("1.5"),
        withInterval("null"), withInterval("4294967297"), withInterval("1e999"), withInterval(deep)}) {
    SCOPED_TRACE(file.substr(0, 50));
    Serve(file);
    Restart();
    log.Clear();
    Await(config.Init());
    EXPECT_EQ(config.GetDelayInterAdInterval(), 120);
    EXPECT_EQ(log.Errors().size(), 1U);
  }
}

TEST_F(RemoteConfigManagerTest, ANameThatIsNoFileIsLoggedAndGivesTheDefaultsWithoutWaiting) {
  namespace fs = std::filesystem;
  const fs::path path = dataFolder.Path() / "remote_config.json";
  // Opening a pipe that has no writer would normally block, and /dev/zero never ends, so a plain
  // read of either would hang the game.
  const std::pair<const char*, std::function<void()>> kinds[] = {
      {"pipe", [&] { mkfifo(path.c_str(), 0600); }},
      {"folder", [&] { fs::create_directory(path); }},
      {"device", [&] { fs::create_symlink("/dev/zero", path); }},
  };
  for (const auto& [kind, make] : kinds) {
    SCOPED_TRACE(kind);
    fs::remove(path);
    make();
    Restart();
    log.Clear();
    Await(config.Init());
    EXPECT_EQ(config.GetDelayInterAdInterval(), 120);
    EXPECT_EQ(log.Errors().size(), 1U);
  }
}

TEST_F(RemoteConfigManagerTest, FetchedValuesHoldUntilTheCacheExpiresAndTheCheatHoldsOverThem) {
  // The level id is quoted here and bare below; both forms are read as numbers.
  Serve(R"({"ab_story_level": "1", "reset_inter_ad_interval_after_reward_ad": false})");
  Await(config.Init());
  EXPECT_FALSE(config.GetResetInterAfterRewardAd());

  Serve(R"({"ab_story_level": 2})");
  Await(config.FetchData());
  // The second fetch comes at once and keeps the cached 1; after 120 seconds the next one brings
  // the 2.
  EXPECT_EQ(config.GetABLevelId(), 1);
  clock.Advance(120s);
  Await(config.FetchData());
  EXPECT_EQ(config.GetABLevelId(), 2);

  config.CheatAbLevelId(7);
  EXPECT_EQ(config.GetABLevelId(), 7);
}

}  // namespace
}  // namespace magpie
