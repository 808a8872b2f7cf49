// Prints each figure beside its floor and its limit, as soon as it is known.
#pragma once

#include <string_view>

namespace magpie::bench {

class Table {
public:
  Table();

  // A time that may be that many times its floor.
  void AddTimes(std::string_view name, double milliseconds, double floor, double factor);
  // An amount of memory that may be that much above its floor.
  void AddAbove(std::string_view name, double megabytes, double floor, double allowance);
  void AddCount(std::string_view name, double count, int limit);

  bool HaveAllHeld() const { return _haveAllHeld; }

private:
  void Add(std::string_view name, std::string_view measured, std::string_view floor, std::string_view limit,
           bool holds);

  bool _haveAllHeld = true;
};

}  // namespace magpie::bench
