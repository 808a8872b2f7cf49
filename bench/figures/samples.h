// Repeated measurements of one thing.
#pragma once

#include <algorithm>
#include <vector>

namespace magpie::bench {

class Samples {
public:
  void Add(double value) { _values.insert(std::ranges::upper_bound(_values, value), value); }

  // These throw std::out_of_range when there are none.
  double Percentile(size_t rank) const { return _values.at((_values.size() * rank - 1) / 100); }
  double Median() const { return Percentile(50); }
  double Most() const { return Percentile(100); }

private:
  std::vector<double> _values;
};

}  // namespace magpie::bench
