/*
 * Parses short CSV texts and checks the cells, the line numbers and the errors.
 */
#include "engine/assets/csv.h"

#include <gmock/gmock.h>

namespace magpie {
namespace {

using testing::ElementsAre;

TEST(CsvTest, SkipsWhatIsNoRowAndCountsLines) {
  const Csv table = Csv::Parse("\xEF\xBB\xBF# note\r\na,b\r\n\r\n\"1\n2\",\n# note\n3,4");
  EXPECT_EQ(table.Column("b"), 1);
  ASSERT_EQ(table.rows.size(), 2);
  EXPECT_THAT(table.rows[0].cells, ElementsAre("1\n2", ""));
  EXPECT_EQ(table.rows[1].line, 7);
}

TEST(CsvTest, ReadsBackWhatItFormats) {
  // Unquoted, "#1" would be read back as a note.
  const std::vector<std::string> cells{"#1", "a, b", "\"so\"", "", "two\nlines"};
  EXPECT_EQ(Csv::Parse(Csv::FormatRow(cells)).columns, cells);
}

TEST(CsvTest, RejectsMalformedText) {
  for (const char* text : {"", "a,b\n1", "a\n\"open", "a\n\"shut\"more"}) {
    EXPECT_THROW(Csv::Parse(text), std::runtime_error) << text;
  }
}

}  // namespace
}  // namespace magpie
