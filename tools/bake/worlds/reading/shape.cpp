/*
 * Turns the shape attributes of an element into lines of straight pieces, so that users of a Shape
 * need not know about curves. ReadShape takes the first it finds of rect, ellipse, d, points and
 * curve. Rect and ellipse are always closed, a path is closed by its own Z, and the other two
 * follow the caller's flag. Parsing errors are thrown without a place and passed on through the
 * element's Fail.
 */
#include "bake/worlds/reading/shape.h"

#include <cctype>

#include "bake/pipeline/words.h"
#include "bake/worlds/reading/source_element.h"

namespace magpie::bake {
namespace {

// How far, in the shape's own units, a straight piece may stray from the curve it replaces.
constexpr float TOLERANCE = 0.008f;

// Continues the line along a cubic Bézier curve.
void AddCurve(Line& line, Vec2 control1, Vec2 control2, Vec2 end) {
  const Vec2 start = line.back();
  const float bend =
      std::max(Length(start - 2.0f * control1 + control2), Length(control1 - 2.0f * control2 + end));
  // The error of a cubic split into n equal steps is at most 0.75 * bend / n², which is solved for
  // n here. A bend of 1 gives 9.68, so 10 steps; evenly spaced controls on a straight line give 1.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::sqrt(0.75f * bend / TOLERANCE))));
  for (int step = 1; step <= steps; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    const Vec2 middle = Lerp(control1, control2, t);
    line.push_back(
        Lerp(Lerp(Lerp(start, control1, t), middle, t), Lerp(middle, Lerp(control2, end, t), t), t));
  }
}

// A zero vector comes back as it is, since dividing by its length would give NaN. Smooth meets one
// at repeated points and at open ends.
Vec2 Direction(Vec2 v) {
  return SqrLength(v) > 0 ? v / Length(v) : v;
}

// Each handle is a third of its own stretch long, so unevenly spaced points make no loops.
Line Smooth(const Line& points, bool closed) {
  const int count = static_cast<int>(points.size());
  // Closed lines wrap round, with `count` added so that -1 finds the last point. Open ones repeat
  // their end points, so the tangent there follows the only neighbour.
  const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  const auto tangent = [&](int i) {
    return Direction(Direction(at(i) - at(i - 1)) + Direction(at(i + 1) - at(i)));
  };
  Line line{points.front()};
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const float handle = Distance(at(i), at(i + 1)) / 3;
    AddCurve(line, at(i) + tangent(i) * handle, at(i + 1) - tangent(i + 1) * handle, at(i + 1));
  }
  // The last curve ends on the first point again, which closed lines leave out.
  if (closed) line.pop_back();
  return line;
}

Line Ellipse(Vec2 center, Vec2 radius) {
  constexpr int FEWEST_STEPS = 10;
  const float longest = std::max(std::abs(radius.x), std::abs(radius.y));
  // The gap between arc and chord is about r * π² / (2n²), solved for n. Radius 1 gives 24 steps;
  // radius 0.1 would give 7 and is raised to 10.
  const int steps =
      std::max(FEWEST_STEPS, static_cast<int>(std::numbers::pi * std::sqrt(longest / (2 * TOLERANCE))));
  Line line;
  for (int step = 0; step < steps; ++step) {
    const float angle = 360 * RADIANS_PER_DEGREE * static_cast<float>(step) / static_cast<float>(steps);
    line.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return line;
}

std::vector<Line> ParseLines(std::string_view text) {
  std::vector<Line> lines;
  for (const std::string& part : Split(text, ";")) {
    const std::vector<float> numbers = ParseNumbers(part);
    // Empty parts are skipped, so a semicolon at the end does no harm.
    if (numbers.empty()) continue;
    if (numbers.size() < 4 || numbers.size() % 2 != 0) {
      throw std::runtime_error(fmt::format("\"{}\" must be the x and y of two points or more", part));
    }
    Line& line = lines.emplace_back();
    for (size_t i = 0; i < numbers.size(); i += 2) line.emplace_back(numbers[i], numbers[i + 1]);
  }
  return lines;
}

// One step of a path; `command` is a capital and `numbers` are as many as it takes.
void AddPathStep(Shape& shape, char command, bool relative, const float* numbers) {
  // Must be read before M starts a new line, which has no last point yet. A relative m thus counts
  // from the end of the line before.
  const Vec2 from = shape.lines.empty() ? Vec2(0) : shape.lines.back().back();
  const Vec2 origin = relative ? from : Vec2(0);
  const auto point = [&](size_t i) { return origin + Vec2(numbers[2 * i], numbers[2 * i + 1]); };
  if (command == 'M') shape.lines.emplace_back();
  Line& line = shape.lines.back();
  switch (command) {
    case 'H':
      line.emplace_back(origin.x + numbers[0], from.y);
      break;
    case 'V':
      line.emplace_back(from.x, origin.y + numbers[0]);
      break;
    case 'C':
      AddCurve(line, point(0), point(1), point(2));
      break;
    case 'Q':
      // A quadratic curve is exactly a cubic whose controls lie two thirds of the way from each
      // end to its single control.
      AddCurve(line, Lerp(from, point(0), 2.0f / 3), Lerp(point(1), point(0), 2.0f / 3), point(1));
      break;
    default:
      line.push_back(point(0));
  }
}

}  // namespace

Shape ParsePath(std::string_view text) {
  static const std::map<char, size_t> NUMBERS_TAKEN{{'M', 2}, {'L', 2}, {'H', 1},
                                                    {'V', 1}, {'C', 6}, {'Q', 4}};
  const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  Shape shape;
  // Every letter starts a command, so exponents cannot be used: the e in 1e3 is rejected as an
  // unknown command.
  for (const auto* letter = std::ranges::find_if(text, isLetter); letter != text.end();) {
    const auto* next = std::find_if(letter + 1, text.end(), isLetter);
    std::string arguments;
    // A minus may follow a number directly, so "3-2" has to be split into 3 and -2.
    for (const char c : std::string_view(letter + 1, next)) arguments += c == '-' ? " -" : std::string(1, c);
    const std::vector<float> numbers = ParseNumbers(arguments);
    char command = static_cast<char>(std::toupper(*letter));
    const bool relative = command != *letter;
    if (shape.lines.empty() && command != 'M') throw std::runtime_error("a path starts with M");

    if (command == 'Z') {
      // Repeating the first point also makes it the place that a relative command after Z starts
      // from.
      shape.lines.back().push_back(shape.lines.back().front());
      shape.closed = true;
    } else {
      const auto taken = NUMBERS_TAKEN.find(command);
      if (taken == NUMBERS_TAKEN.end() || numbers.empty() || numbers.size() % taken->second != 0) {
        throw std::runtime_error(
            fmt::format("cannot follow \"{}\" in the path", std::string_view(letter, next)));
      }
      for (size_t i = 0; i < numbers.size(); i += taken->second) {
        AddPathStep(shape, command, relative, &numbers[i]);
        // Further pairs after M are lines: "M 0 0 1 0 1 1" is one line of three points, not three
        // lines.
        if (command == 'M') command = 'L';
      }
    }
    letter = next;
  }
  return shape;
}

Shape ReadShape(SourceElement& element, bool closed) {
  if (const auto rect = element.Numbers("rect", 4)) {
    const Vec2 first((*rect)[0], (*rect)[1]);
    const Vec2 second((*rect)[2], (*rect)[3]);
    // Min and Max let the two corners be given in either order.
    return {{Corners({Min(first, second), Max(first, second)})}, true};
  }
  if (const auto ellipse = element.Numbers("ellipse", 4)) {
    return {{Ellipse({(*ellipse)[0], (*ellipse)[1]}, {(*ellipse)[2], (*ellipse)[3]})}, true};
  }
  try {
    if (const auto path = element.Text("d")) return ParsePath(*path);
    if (const auto points = element.Text("points")) return {ParseLines(*points), closed};
    if (const auto curve = element.Text("curve")) {
      Shape shape{ParseLines(*curve), closed};
      for (Line& line : shape.lines) line = Smooth(line, closed);
      return shape;
    }
  } catch (const std::runtime_error& error) {
    element.Fail("{}", error.what());
  }
  element.Fail("needs a shape: rect, ellipse, points, curve or d");
}

}  // namespace magpie::bake
