// Arithmetic that the engine does not offer.
#pragma once

#include <vector>

namespace magpie {

class MathExtension {
public:
  // The real x for which a·x² + b·x + c = d: none, one, or two with (-b + √D) / 2a first.
  static std::vector<double> QuadraticCalculation(double a, double b, double c, double d);
};

}  // namespace magpie
