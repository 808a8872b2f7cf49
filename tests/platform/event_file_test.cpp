/*
 * Writes properties through EventFile into a temporary folder and reads the files back line by
 * line. Between them the tests pin down when the current file gives way to a new one, how awkward
 * text is encoded, and what happens when the path is taken by something other than a regular file.
 */
#include "platform/local/event_file.h"

#include <functional>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "support/log_capture.h"
#include "support/temporary_folder.h"
#include "support/text_files.h"

namespace magpie {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(EventFileTest, AppendsAcrossRunsAndKeepsOneOlderFile) {
  const TemporaryFolder folder;
  const auto path = folder.Path() / "events.jsonl";
  // A line is 28 bytes and its line end, so one line leaves room under the limit and two pass it.
  constexpr int TWO_LINES = 50;
  EventFile(path, TWO_LINES).AddProperty("p", "1");
  EventFile file(path, TWO_LINES);
  for (const char* value : {"2", "3", "4", "5"}) file.AddProperty("p", value);

  // The lines fall into 1 2, then 3 4, then 5. The first writer's line counts towards the limit,
  // and the second change of files replaces the older one that held 1 and 2.
  EXPECT_THAT(ReadLines(folder.Path() / "events.jsonl.1"), ElementsAre(HasSubstr("3"), HasSubstr("4")));
  EXPECT_THAT(ReadLines(path), ElementsAre(R"({"property":"p","value":"5"})"));
}

TEST(EventFileTest, AnyTextStaysOneLineOfJson) {
  const TemporaryFolder folder;
  EventFile(folder.Path() / "events.jsonl").AddProperty("p", "a\n\"\xFF");
  // The byte 0xFF is not valid UTF-8, so it comes back as the replacement character.
  EXPECT_THAT(ReadLines(folder.Path() / "events.jsonl"),
              ElementsAre("{\"property\":\"p\",\"value\":\"a\\n\\\"\uFFFD\"}"));
}

TEST(EventFileTest, DropsEveryLineWithOneWarningWhenTheNameIsNoFile) {
  namespace fs = std::filesystem;
  const std::pair<const char*, std::function<void(const fs::path&)>> kinds[] = {
      {"pipe", [](const fs::path& path) { mkfifo(path.c_str(), 0600); }},
      {"folder", [](const fs::path& path) { fs::create_directory(path); }},
      {"device", [](const fs::path& path) { fs::create_symlink("/dev/null", path); }},
      {"looping link", [](const fs::path& path) { fs::create_symlink(path.filename(), path); }},
      {"dangling link", [](const fs::path& path) { fs::create_symlink("gone/events.jsonl", path); }},
  };
  for (const auto& [kind, make] : kinds) {
    SCOPED_TRACE(kind);
    const TemporaryFolder folder;
    const auto path = folder.Path() / "events.jsonl";
    make(path);
    const LogCapture log;
    // With a limit of one byte a regular file would soon be set aside, so the missing
    // events.jsonl.1 below shows that these are left where they are.
    EventFile file(path, 1);
    for (const char* value : {"1", "2", "3"}) EXPECT_NO_THROW(file.AddProperty("p", value));
    EXPECT_EQ(log.Count(path.string()), 1);
    EXPECT_FALSE(fs::exists(folder.Path() / "events.jsonl.1"));
  }
}

}  // namespace
}  // namespace magpie
