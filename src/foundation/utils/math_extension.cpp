/*
 * Solves the equation through its discriminant, after moving d to the left side.
 */
#include "foundation/utils/math_extension.h"

#include <cmath>

namespace magpie {

std::vector<double> MathExtension::QuadraticCalculation(double a, double b, double c, double d) {
  const double constant = c - d;
  // The general formula divides by 2a, so a linear equation is solved apart: 2x + 1 = 5 gives
  // constant -4 and x = 2.
  if (a == 0) {
    if (b == 0) return {};
    return {-constant / b};
  }
  const double discriminant = b * b - 4 * a * constant;
  if (discriminant < 0) return {};
  if (discriminant == 0) return {-b / (2 * a)};
  const double root = std::sqrt(discriminant);
  return {(-b + root) / (2 * a), (-b - root) / (2 * a)};
}

}  // namespace magpie
