/*
 * Measures the curve once, as running sums over short straight pieces, so that At can turn a share
 * of the length back into a curve parameter by binary search.
 */
#include "engine/core/spline.h"

#include <stdexcept>

namespace magpie {

Spline::Spline(std::vector<Vec2> points, int resolution)
    : _points(std::move(points)), _resolution(resolution) {
  if (_points.empty()) throw std::invalid_argument("A spline needs a point");
  Vec2 previous = _points.front();
  const int pieces = (static_cast<int>(_points.size()) - 1) * resolution;
  for (int piece = 1; piece <= pieces; ++piece) {
    const Vec2 point = AtParameter(static_cast<float>(piece) / static_cast<float>(resolution));
    _lengths.push_back(_lengths.back() + Distance(previous, point));
    previous = point;
  }
}

Vec2 Spline::At(float share) const {
  if (share >= 1) return _points.back();
  const float length = share * _lengths.back();
  // Written this way round, the test also catches NaN. Past it, length is above the leading 0, so
  // start exists and lies below *end.
  if (!(length > 0)) return _points.front();

  const auto end = std::ranges::lower_bound(_lengths, length);
  const auto start = end - 1;
  // With lengths 0, 2 and 6 and share 0.5, length is 3 and piece is 1 + 1 / 4 = 1.25.
  const float piece = static_cast<float>(start - _lengths.begin()) + (length - *start) / (*end - *start);
  return AtParameter(piece / static_cast<float>(_resolution));
}

Vec2 Spline::AtParameter(float parameter) const {
  const size_t last = _points.size() - 1;
  // Keeps the last point in the last segment: of three points, parameter 2 gives i = 1 and t = 1.
  const size_t i = std::min(static_cast<size_t>(parameter), last - 1);
  const float t = parameter - static_cast<float>(i);

  // Beyond its ends the spline runs straight on.
  const Vec2 b = _points[i];
  const Vec2 c = _points[i + 1];
  const Vec2 a = i > 0 ? _points[i - 1] : 2.0f * b - c;
  const Vec2 d = i + 1 < last ? _points[i + 2] : 2.0f * c - b;
  return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace magpie
