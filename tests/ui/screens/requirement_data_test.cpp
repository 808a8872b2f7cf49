/*
 * Checks the sort order of requirement rows and the limits on progress worked out from a remaining
 * count.
 */
#include "ui/screens/target_list/requirement_data.h"

#include <array>

#include <gtest/gtest.h>

namespace magpie {
namespace {

TEST(RequirementDataTest, UnfinishedRowsLeadByWhatTheyLackAndFinishedOnesFollowBySize) {
  // Ids ascend in the expected order, so comparing ids gives the answer for each pair. Rows 1 and
  // 2 lack 1 and 2; rows 3 and 4 lack nothing.
  const std::array<RequirementData, 4> sorted{{{1, 9, 8}, {2, 3, 1}, {3, 1, 1}, {4, 4, 4}}};
  for (const RequirementData& a : sorted) {
    for (const RequirementData& b : sorted) EXPECT_EQ(a.CompareTo(b), a.ObjectId <=> b.ObjectId);
  }
}

TEST(RequirementDataTest, ProgressStaysWithinTheRequirement) {
  // 3 - 5 would be -2, and 3 + 1 would be 4.
  EXPECT_EQ(RequirementData::FromRemaining(1, 3, 5).ProgressNumber, 0);
  EXPECT_EQ(RequirementData::FromRemaining(1, 3, -1).ProgressNumber, 3);
}

}  // namespace
}  // namespace magpie
