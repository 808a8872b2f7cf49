// The elements that place their children many times over: rows and scatters.
#include "bake/worlds/dice.h"
#include "bake/worlds/reading/clearance.h"
#include "bake/worlds/reading/composer.h"
#include "bake/worlds/reading/shape.h"

namespace magpie::bake {
namespace {

constexpr int MOST_COPIES = 2000;

// Points at even distances along a line, both ends included. A step is stretched to fit.
Line PointsAlong(Line line, bool closed, std::optional<int> count, float step) {
  // Adds the side back to the start, which a closed line leaves out.
  if (closed) line.push_back(line.front());
  std::vector<float> distances{0};
  for (size_t i = 1; i < line.size(); ++i)
    distances.push_back(distances.back() + Distance(line[i - 1], line[i]));
  const int extraEnd = closed ? 0 : 1;
  const int copies = count.value_or(
      std::min(static_cast<int>(std::lround(distances.back() / step)) + extraEnd, MOST_COPIES));
  // A single copy on an open line would divide by zero without the max; it stands at the start.
  const float gap = distances.back() / static_cast<float>(std::max(1, copies - extraEnd));

  Line points;
  size_t end = 1;
  for (int copy = 0; copy < copies && line.size() > 1; ++copy) {
    const float distance = gap * static_cast<float>(copy);
    while (end + 1 < line.size() && distances[end] < distance) ++end;
    // Repeated points make a stretch of no length, which must not be divided by.
    const float stretch = distances[end] - distances[end - 1];
    points.push_back(
        Lerp(line[end - 1], line[end], stretch > 0 ? (distance - distances[end - 1]) / stretch : 0));
  }
  return points;
}

// The throws follow from where the shape lies, so that editing another line of the file leaves them alone.
Dice DiceFor(SourceElement& element, const Shape& shape, const Affine& transform) {
  if (shape.lines.empty()) element.Fail("has an empty shape");
  // Two shapes that begin at the same point get the same throws unless their seeds differ.
  return Dice(ToString(transform.Point(shape.lines.front().front())) + element.Text("seed").value_or(""));
}

std::vector<SourceElement> Choices(const SourceElement& element) {
  std::vector<SourceElement> children = element.Children();
  // The callers take a remainder by the number of children or read the last weight, so an empty
  // list must stop here.
  if (children.empty()) element.Fail("needs children to place");
  return children;
}

}  // namespace

void Composer::AddRow(SourceElement& element, const Context& context) {
  const Context outer = Enter(element, context);
  const Shape shape = ReadShape(element, element.Flag("closed").value_or(false));
  const std::optional<int> count = element.Integer("count", 1, MOST_COPIES);
  const float step = count ? 0 : element.Required(element.Positive("step"), "step");
  const float jitter = element.Number("jitter").value_or(0);
  const float vary = element.Number("vary").value_or(0);
  Dice dice = DiceFor(element, shape, outer.transform);
  element.Finish();

  const std::vector<SourceElement> children = Choices(element);
  size_t turn = 0;
  for (const Line& line : shape.lines) {
    for (const Vec2 point : PointsAlong(line, shape.closed, count, step)) {
      const Vec2 at = dice.Inside(Rect{point, point}.Grown(jitter));
      Context inner = outer;
      inner.transform = outer.transform * Affine::From(at, 0, Vec2(1 + dice.Between(-vary, vary)));
      // The turn runs on from line to line: with two children and lines of three points, the
      // second line begins with the second child.
      Add(children[turn++ % children.size()], inner);
    }
  }
}

void Composer::AddScatter(SourceElement& element, const Context& context, Clearance& clearance) {
  constexpr int TRIES_PER_COPY = 25;
  constexpr float USUAL_VARY = 0.15f;
  constexpr Vec2 CLUMP_SIZE{2.2f, 1.3f};
  const Shape shape = ReadShape(element, true);
  // The region stays in the scatter's own coordinates and is compared with `at`. Surfaces and
  // claims are in world coordinates and use the origin of `inner`.
  const Region region = Region::Inside(shape.lines);
  const int count = element.Required(element.Integer("count", 0, MOST_COPIES), "count");
  std::vector<std::string> surfaces = element.Words("on");
  if (surfaces.empty()) surfaces.push_back(_world.ground.Coats().front().paint.surface);
  const float vary = element.Number("vary").value_or(USUAL_VARY);
  const float spacing = element.Number("spacing").value_or(1);
  const int clump = element.Integer("clump", 1, MOST_COPIES).value_or(1);
  const bool mirrors = element.Flag("mirror").value_or(true);
  Dice dice = DiceFor(element, shape, context.transform);
  element.Finish();

  std::vector<SourceElement> children = Choices(element);
  std::vector<float> weights;  // Running totals.
  weights.reserve(children.size());
  for (SourceElement& child : children) {
    weights.push_back((weights.empty() ? 0 : weights.back()) + child.Positive("weight").value_or(1));
  }

  const SourceElement* child = nullptr;
  std::optional<Rect> patch;  // Round the first of a clump, once that stands.
  for (int copy = 0; copy < count; ++copy) {
    if (copy % clump == 0) {
      // Picks the first total not below the throw. Weights 1, 3 and 1 give totals 1, 4 and 5, so a
      // throw of 2.5 takes the second child, which holds three fifths of the range.
      child = &children[std::ranges::lower_bound(weights, dice.Between(0, weights.back())) - weights.begin()];
      patch.reset();
    }
    // A copy that finds no room in all its tries is left out, so fewer than `count` may stand.
    for (int attempt = 0; attempt < TRIES_PER_COPY; ++attempt) {
      const Vec2 at = dice.Inside(patch.value_or(region.Bounds()));
      const float scale = 1 + dice.Between(-vary, vary);
      // The dice are thrown even when mirroring is off, so that switching it leaves the later
      // throws alone.
      const bool flip = dice.Index(2) == 1 && mirrors;
      Context inner = context;
      inner.transform = context.transform * Affine::From(at, 0, {flip ? -scale : scale, scale});
      // These tests need only the point, so they come before the child is placed.
      if (!region.Contains(at) || !clearance.IsOn(inner.transform.origin, surfaces)) continue;

      // A child may be a whole group, so the only way to know its size is to place it.
      const size_t props = _world.props.size();
      const size_t spots = _world.spots.size();
      Add(*child, inner);
      if (clearance.Claim(inner.transform.origin, std::span(_world.props).subspan(props), surfaces,
                          spacing)) {
        // Later copies of the clump are thrown within this patch, but must still lie in the
        // region. Until one stands, the whole region is tried.
        if (!patch) patch = Rect::FromCenter(at, CLUMP_SIZE);
        break;
      }
      // Takes back what Add appended, riders and shadows included. Ground needs no undoing,
      // because AddGround fails while scattering.
      _world.props.resize(props);
      _world.spots.resize(spots);
    }
  }
}

}  // namespace magpie::bake
