#include "platform/local/event_file.h"

#include <gmock/gmock.h>

#include "support/temporary_folder.h"
#include "support/text_files.h"

namespace magpie {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(EventFileTest, AppendsAcrossRunsAndKeepsOneOlderFile) {
  const TemporaryFolder folder;
  const auto path = folder.Path() / "events.jsonl";
  constexpr int TWO_LINES = 50;
  EventFile(path, TWO_LINES).AddProperty("p", "1");
  EventFile file(path, TWO_LINES);
  for (const char* value : {"2", "3", "4", "5"}) file.AddProperty("p", value);

  EXPECT_THAT(ReadLines(folder.Path() / "events.jsonl.1"), ElementsAre(HasSubstr("3"), HasSubstr("4")));
  EXPECT_THAT(ReadLines(path), ElementsAre(R"({"property":"p","value":"5"})"));
}

TEST(EventFileTest, AnyTextStaysOneLineOfJson) {
  const TemporaryFolder folder;
  EventFile(folder.Path() / "events.jsonl").AddProperty("p", "a\n\"\xFF");
  EXPECT_THAT(ReadLines(folder.Path() / "events.jsonl"),
              ElementsAre("{\"property\":\"p\",\"value\":\"a\\n\\\"\uFFFD\"}"));
}

}  // namespace
}  // namespace magpie
