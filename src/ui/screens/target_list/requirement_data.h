// A row of the target list: how many of one object the level asks for, and how many of them are found.
#pragma once

#include <algorithm>
#include <compare>
#include <tuple>

namespace magpie {

struct RequirementData {
  // The row of an object of which so many are still hidden.
  static RequirementData FromRemaining(int objectId, int targetNumber, int remaining) {
    return {objectId, targetNumber, std::max(0, targetNumber - std::max(0, remaining))};
  }

  int LackNumber() const { return TargetNumber - ProgressNumber; }
  bool IsDone() const { return LackNumber() == 0; }

  // Unfinished rows come first, by how many they lack; then the finished ones, by their size.
  std::strong_ordering CompareTo(const RequirementData& other) const { return Rank() <=> other.Rank(); }

  int ObjectId = 0;
  int TargetNumber = 0;
  int ProgressNumber = 0;

private:
  std::tuple<bool, int> Rank() const { return {IsDone(), IsDone() ? TargetNumber : LackNumber()}; }
};

}  // namespace magpie
