/*
 * Checks the small helpers for level numbers, collections and equations, each against fixed inputs
 * and results. Where a helper reports bad input through the log instead of throwing, a LogCapture
 * made before the calls collects the messages, so the returned value and the report are checked
 * together.
 */
#include <gmock/gmock.h>

#include "foundation/utils/collection_extension.h"
#include "foundation/utils/level_extension.h"
#include "foundation/utils/math_extension.h"
#include "support/log_capture.h"

namespace magpie {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(LevelExtensionTest, AnIdOnTheMapHasEightDigits) {
  // The result is the first five digits: 2'147'483'647 gives 21'474. Shorter and negative ids come
  // back unchanged. Ids outside 10'000'000 to 99'999'999 are logged as well.
  const struct {
    int idOnMap;
    int objectId;
    bool isLogged;
  } cases[] = {{10'000'000, 10'000, false},
               {99'999'999, 99'999, false},
               {100'000'000, 10'000, true},
               {2'147'483'647, 21'474, true},
               {9'999'999, 99'999, true},
               {1234, 1234, true},
               {0, 0, true},
               {-10'203'001, -10'203'001, true}};
  for (const auto& [idOnMap, objectId, isLogged] : cases) {
    // A new capture for each case keeps one case's message from satisfying the next.
    const LogCapture log;
    EXPECT_EQ(LevelExtension::ConvertIdOnMapToObjectId(idOnMap), objectId);
    EXPECT_EQ(log.Contains("Invalid id on map of object " + std::to_string(idOnMap)), isLogged) << idOnMap;
  }
}

TEST(LevelExtensionTest, NumbersDailyLevelsAndChallengeGroups) {
  const LogCapture log;
  EXPECT_EQ(LevelExtension::GetDailyLevelId(0, 1), 1);
  // Fits three levels to a group counted from 0: 4 * 3 + 3 = 15.
  EXPECT_EQ(LevelExtension::GetDailyLevelId(4, 3), 15);
  EXPECT_EQ(LevelExtension::GetChallengeGroupId(6), 1);
  EXPECT_EQ(LevelExtension::GetChallengeType(4), 9);
  EXPECT_THAT(log.Errors(), ElementsAre());

  // Unknown input gives -1 and one logged error per call, four in all.
  EXPECT_EQ(LevelExtension::GetChallengeGroupId(5), -1);
  EXPECT_EQ(LevelExtension::GetChallengeType(5), -1);
  EXPECT_EQ(LevelExtension::GetLevelType(-2), -1);
  EXPECT_EQ(LevelExtension::ParseToItemType(BoosterType::MORE_TIME), -1);
  EXPECT_EQ(log.Errors().size(), 4U);
}

TEST(OrderedMapTest, KeepsTheOrderOfAdditionAndCopiesAreIndependent) {
  const LogCapture log;
  OrderedMap<int, int> map{{30, 1}, {10, 2}, {20, 3}};
  OrderedMap<int, int> copy;
  copy = map;

  // Key 10 exists, so it is logged and takes the new value in its old place. Key 30 is erased
  // before it is added again, and therefore moves to the end.
  CollectionExtension::AddWithLog(map, 10, 4);
  map.erase(30);
  CollectionExtension::AddWithLog(map, 30, 5);
  copy.at(20) = 6;

  EXPECT_THAT(map, ElementsAre(Pair(10, 4), Pair(20, 3), Pair(30, 5)));
  EXPECT_THAT(copy, ElementsAre(Pair(30, 1), Pair(10, 2), Pair(20, 6)));
  EXPECT_THAT(log.Errors(), ElementsAre("[DUPLICATED] key=10"));
}

TEST(MathExtensionTest, FindsTheRealRoots) {
  // The arguments are a, b, c and d of ax² + bx + c = d: x² - x = 6 gives 3 and -2. A double root
  // is listed once, a = 0 leaves a linear equation, and an equation without a real solution gives
  // an empty list.
  EXPECT_THAT(MathExtension::QuadraticCalculation(1, -1, 0, 6), ElementsAre(3, -2));
  EXPECT_THAT(MathExtension::QuadraticCalculation(1, -4, 4, 0), ElementsAre(2));
  EXPECT_THAT(MathExtension::QuadraticCalculation(0, 2, 1, 5), ElementsAre(2));
  EXPECT_THAT(MathExtension::QuadraticCalculation(1, 0, 1, 0), ElementsAre());
  EXPECT_THAT(MathExtension::QuadraticCalculation(0, 0, 1, 0), ElementsAre());
}

}  // namespace
}  // namespace magpie
