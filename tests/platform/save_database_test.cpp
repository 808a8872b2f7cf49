/*
 * Runs SaveDatabase against real SQLite files in temporary folders and breaks the surroundings: a
 * killed process, a full disk, a locked or damaged database, and stray things where SQLite keeps
 * its log and index. Save changes what Load returns at once, while Commit, or closing the object,
 * brings the changes to disk. The tests therefore look at both sides, at the object itself and
 * through a separate connection to the file. LogCapture shows that each trouble is reported once.
 */
#include "platform/sqlite/save_database.h"

#include <climits>
#include <csignal>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/system/environment.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace magpie {
namespace {

namespace fs = std::filesystem;

// While it lives, no file can grow or be written to.
class FullDisk {
public:
  // SurviveFailedWrites comes first because a write beyond the limit raises SIGXFSZ, which by
  // default ends the process. The hard limit is left as it was, since a process without privileges
  // could not raise it again afterwards. The limit holds for the whole process, so keep the
  // object's life short.
  FullDisk() {
    SurviveFailedWrites();
    getrlimit(RLIMIT_FSIZE, &_before);
    const rlimit none{.rlim_cur = 0, .rlim_max = _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
  rlimit _before{};
};

// Opening for both reading and writing keeps the rest of the file, where opening for writing alone
// would empty it.
void Overwrite(const fs::path& file, int offset, int count) {
  std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(offset)
      << std::string(count, 'x');
}

class SaveDatabaseTest : public testing::Test {
protected:
  // What another program finds in the file.
  std::string OnDisk(std::string_view key) {
    std::string text = "<none>";
    SqliteConnection(file).Run("SELECT value FROM records WHERE key = ?", {key},
                               [&](const SqliteConnection::Row& row) { text = row[0]; });
    return text;
  }

  // The temporary object is destroyed at the end of the statement, and closing it stores the text
  // without a call of Commit.
  void Store(std::string_view key, std::string_view text) { SaveDatabase(file).Save(key, text); }

  LogCapture log;
  TemporaryFolder folder;
  fs::path file = folder.Path() / "save.db";
};

TEST_F(SaveDatabaseTest, KeepsAnyTextAndKeepsPreferencesApart) {
  // The length is given because the text contains a zero byte, where a plain C string would end.
  const std::string awkward("'\"\0\xff", 4);
  {
    SaveDatabase saves(file);
    saves.Save("awkward", awkward);
    saves.Save("empty", "");
    saves.SetInt("count", -7);
    saves.SetString("awkward", "12 apples");
  }
  const SaveDatabase saves(file);
  EXPECT_EQ(saves.Load("awkward"), awkward);
  EXPECT_TRUE(saves.Exists("empty"));
  // Records and preferences have separate names: count exists only as a preference, and awkward
  // holds a different text in each.
  EXPECT_FALSE(saves.Exists("count"));
  EXPECT_EQ(saves.GetInt("count", 1), -7);
  // A text that merely begins with a number is no number, so the fallback 1 comes back and not 12.
  EXPECT_EQ(saves.GetInt("awkward", 1), 1);
  EXPECT_EQ(saves.GetInt("absent", 1), 1);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SaveDatabaseTest, AKillKeepsWhatWasCommittedAndNothingOfTheNextFrame) {
  const auto playAndDie = [&] {
    SaveDatabase saves(file);
    for (int frame = 1; frame <= 100; ++frame) {
      saves.Save("coins", std::to_string(frame));
      saves.Save("items", std::to_string(frame));
      saves.Commit();
    }
    saves.Save("coins", "101");
    // SIGKILL runs no destructors, so nothing can store the 101 on the way out.
    std::raise(SIGKILL);
  };
  // The function runs in a child process, and the parent then opens the file that the child left
  // behind.
  EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

  const SaveDatabase saves(file);
  EXPECT_EQ(saves.Load("coins"), "100");
  EXPECT_EQ(saves.Load("items"), "100");
}

TEST_F(SaveDatabaseTest, AFailedWriteKeepsTheOldTextIsReportedOnceAndIsRetried) {
  SaveDatabase saves(file);
  int failures = 0;
  saves.SetFailureHandler([&] { ++failures; });
  saves.Save("coins", "1");
  saves.Commit();
  {
    const FullDisk full;
    // Two commits fail in a row, yet the handler is called once and the log gets one error.
    for (const char* coins : {"2", "3"}) {
      saves.Save("coins", coins);
      saves.Commit();
    }
  }
  EXPECT_EQ(OnDisk("coins"), "1");
  EXPECT_EQ(saves.Load("coins"), "3");
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(log.Errors().size(), 1u);

  // No Save happens here: the commits alone must bring the waiting 3 to disk within RETRY_INTERVAL
  // frames.
  for (int frame = 0; frame < SaveDatabase::RETRY_INTERVAL; ++frame) {
    saves.Commit();
  }
  EXPECT_EQ(OnDisk("coins"), "3");
}

TEST_F(SaveDatabaseTest, StartsOnAFullDiskWithOrWithoutSaves) {
  // The first round finds no database and leaves 1 behind. The second starts from that file, still
  // on a full disk, and has to read it.
  for (const auto& [before, after] : {std::pair{"", "1"}, std::pair{"1", "2"}}) {
    std::optional<FullDisk> full(std::in_place);
    SaveDatabase saves(file);
    const std::string found = saves.Load("coins");
    saves.Save("coins", after);
    saves.Commit();
    // Lifted before saves is destroyed at the end of the round, so that closing can store what
    // could not be written until then.
    full.reset();
    EXPECT_EQ(found, before);
  }
  EXPECT_EQ(OnDisk("coins"), "2");
  EXPECT_FALSE(log.Contains("damaged"));
}

TEST_F(SaveDatabaseTest, RefusesToStartAfreshOverSavesThatItCannotRead) {
  Store("coins", "1");
  SqliteConnection other(file);
  // With a write-ahead log an exclusive transaction alone still lets others read. The locking mode
  // keeps them out too, so the saves are there but cannot be read, which must not be mistaken for
  // having none.
  other.Run("PRAGMA locking_mode = EXCLUSIVE");
  other.Run("BEGIN EXCLUSIVE");
  EXPECT_THROW(SaveDatabase{file}, std::runtime_error);
}

TEST_F(SaveDatabaseTest, SetsEveryDamagedFileAsideAndRescuesWhatItCan) {
  constexpr int PAGE = 4096;
  const struct {
    std::function<void()> damage;
    std::string_view rescued;
  } cases[] = {
      {[&] { Overwrite(file, 0, 100); }, ""},
      {[&] { fs::resize_file(file, PAGE + 100); }, ""},
      {[&] { fs::resize_file(file, 1); }, ""},
      {[&] { fs::resize_file(file, fs::file_size(file) - 1); }, "1"},
      {[&] { Overwrite(file, 2 * PAGE, PAGE); }, "1"},  // The index of the records.
  };
  // All cases use the same folder, so the files set aside add up and are numbered 1 to 5. Each
  // round stores its text anew into the database that the round before left.
  for (int number = 1; const auto& [damage, rescued] : cases) {
    SCOPED_TRACE(number);
    Store("coins", "1");
    damage();
    const auto damagedSize = fs::file_size(file);

    EXPECT_EQ(SaveDatabase(file).Load("coins"), rescued);
    // The second opening finds a sound file: it gives the same text and adds no line to the log,
    // which the count below confirms.
    EXPECT_EQ(SaveDatabase(file).Load("coins"), rescued);
    // The size is unchanged, so the damaged file was moved as it was and not cut or repaired.
    EXPECT_EQ(fs::file_size(folder.Path() / ("save.db.damaged-" + std::to_string(number))), damagedSize);
    EXPECT_EQ(log.Count("is damaged"), number++);
  }
}

// Leaves a log or an index beside the file that is no file.
using MakeStray = std::function<void(const fs::path&)>;

std::string StoredCoins(const fs::path& file) {
  std::string text = "<none>";
  SqliteConnection(file).Run("SELECT value FROM records WHERE key = 'coins'", {},
                             [&](const SqliteConnection::Row& row) { text = row[0]; });
  return text;
}

TEST(SaveDatabaseStrayTest, SetsAsideALogOrIndexThatIsNoFileAndKeepsTheSaves) {
  const std::pair<const char*, MakeStray> kinds[] = {
      {"folder", [](const fs::path& path) { fs::create_directory(path); }},
      {"dangling link", [](const fs::path& path) { fs::create_symlink("gone/save.db-wal", path); }},
      {"looping link", [](const fs::path& path) { fs::create_symlink(path.filename(), path); }},
      {"link to /dev/null", [](const fs::path& path) { fs::create_symlink("/dev/null", path); }},
      {"link to /dev/zero", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
      {"pipe", [](const fs::path& path) { mkfifo(path.c_str(), 0600); }},
  };
  for (const char* suffix : {"-wal", "-shm"}) {
    for (const auto& [kind, make] : kinds) {
      SCOPED_TRACE(fmt::format("{} {}", suffix, kind));
      const LogCapture log;
      const TemporaryFolder folder;
      const fs::path file = folder.Path() / "save.db";
      // SQLite removes its log and index when the last connection closes, which frees both names
      // for the stray made below.
      SaveDatabase(file).Save("coins", "1");
      const fs::path stray = folder.Path() / (std::string("save.db") + suffix);
      make(stray);
      {
        SaveDatabase saves(file);
        EXPECT_EQ(saves.Load("coins"), "1");
        saves.Save("coins", "2");
      }
      EXPECT_EQ(StoredCoins(file), "2");
      // symlink_status looks at the link itself. A plain exists would follow it and call a
      // dangling link missing.
      EXPECT_TRUE(fs::exists(fs::symlink_status(stray.string() + ".damaged-1")));
      EXPECT_EQ(log.Count(stray.string()), 1);
    }
  }
}

TEST(SaveDatabaseStrayTest, PlaysWithTheSavesAndSavesOnlyWithoutALogThatCannotBeMoved) {
  // Without a place for its log the database cannot be written, while a blocked index does not
  // stop it.
  for (const auto& [suffix, isSaving] : {std::pair{"-wal", false}, std::pair{"-shm", true}}) {
    SCOPED_TRACE(suffix);
    const LogCapture log;
    const TemporaryFolder folder;
    // So long a name that no longer one is free to set the stray aside under. SQLite takes the name in a form
    // where some of these characters mean something.
    const std::string name = "saves ?#%";
    // The name has NAME_MAX - 10 = 245 characters on a limit of 255. With the suffix it has 249
    // and still fits, but .damaged-1 would make it 259.
    const fs::path file = folder.Path() / (name + std::string(NAME_MAX - 10 - name.size(), 's'));
    SaveDatabase(file).Save("coins", "1");
    const fs::path stray = file.string() + suffix;
    fs::create_directory(stray);
    {
      SaveDatabase saves(file);
      int failures = 0;
      saves.SetFailureHandler([&] { ++failures; });
      EXPECT_EQ(saves.Load("coins"), "1");
      for (const char* coins : {"2", "3"}) {
        saves.Save("coins", coins);
        saves.Commit();
      }
      EXPECT_EQ(saves.Load("coins"), "3");
      // With the log blocked both commits fail, and the handler hears of it once. With the index
      // blocked both succeed.
      EXPECT_EQ(failures, isSaving ? 0 : 1);
      ASSERT_EQ(log.Errors().size(), 1u);
      EXPECT_THAT(log.Errors()[0], testing::HasSubstr(stray.string() + " is a folder"));
      EXPECT_TRUE(fs::is_directory(stray));

      // With the folder gone the retries must store the 3 that was held in memory until now.
      fs::remove(stray);
      for (int frame = 0; frame < SaveDatabase::RETRY_INTERVAL; ++frame) {
        saves.Commit();
      }
    }
    EXPECT_EQ(StoredCoins(file), "3");
  }
}

TEST_F(SaveDatabaseTest, LosesNothingToDamageWhileTheGameRuns) {
  const std::function<void()> cases[] = {
      [&] { Overwrite(file, 0, 100'000); },
      [&] { fs::resize_file(file, 0); },
      [&] { fs::remove(file); },
  };
  for (int number = 1; const auto& damage : cases) {
    SCOPED_TRACE(number);
    // Each round has its own text, so a record left over from the round before cannot pass for a
    // new one.
    const std::string text = std::to_string(number++);
    Store("level", text);
    SaveDatabase saves(file);
    saves.Save("items", text);
    saves.Commit();

    damage();
    // Only coins changes after the damage, yet level, from an earlier opening, and items, from an
    // earlier commit, must be in the file again after a single Commit.
    saves.Save("coins", text);
    saves.Commit();
    for (const char* key : {"level", "items", "coins"}) {
      EXPECT_EQ(OnDisk(key), text) << key;
    }
  }
}

}  // namespace
}  // namespace magpie
