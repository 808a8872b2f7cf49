/*
 * Reads the paints of ground shapes and stacks the shapes into coats. Add collects shapes in
 * _coats, and Finish replaces them there with the final coats, each shape above its own edges and
 * lips. SurfaceAt and CoatAt search that stack from the top, so their answers count after Finish.
 */
#include "bake/worlds/ground/ground.h"

#include "bake/pipeline/words.h"
#include "bake/worlds/picture_library.h"
#include "bake/worlds/reading/source_element.h"
#include "bake/worlds/world_frame.h"

namespace magpie::bake {
namespace {

std::vector<GroundPaint::Band> ReadBands(SourceElement& element, const std::string& name) {
  const std::vector<std::string> words = element.Words(name);
  if (words.size() % 2 != 0) element.Fail("{} must be pairs of a colour and a width", name);
  std::vector<GroundPaint::Band> bands;
  for (size_t i = 0; i < words.size(); i += 2)
    bands.push_back({element.ToColor(words[i]), ParseNumber(words[i + 1])});
  return bands;
}

}  // namespace

GroundPaint GroundPaint::Read(SourceElement& element, PictureLibrary& pictures) {
  constexpr int LAYER_LIMIT = 100;
  GroundPaint paint;
  const std::string color = element.Required(element.Text("color"), "color");
  paint.color = element.ToColor(color);
  paint.surface = element.Text("surface").value_or("");
  paint.edges = ReadBands(element, "edge");
  paint.lips = ReadBands(element, "lip");
  paint.layer = element.Integer("layer", -LAYER_LIMIT, LAYER_LIMIT).value_or(0);
  paint.patternAngle = element.Number("angle").value_or(0);
  paint.markDensity = element.Positive("density").value_or(1);

  SvgParameters parameters;
  if (const auto ink = element.Text("ink")) parameters["ink"] = *ink;
  // Marks are loaded before "base" joins the parameters, so they depend on the ink alone.
  if (const auto marks = element.Text("marks"); marks && !marks->empty()) {
    paint.marks = pictures.LoadMarks(*marks, parameters);
  }
  if (const auto pattern = element.Text("pattern"); pattern && !pattern->empty()) {
    if (paint.color.a < 1) element.Fail("a pattern needs an opaque colour");
    parameters["base"] = color;
    paint.pattern =
        &pictures.Load(fmt::format("{}{}.svg", PictureLibrary::PATTERN_FOLDER, *pattern), parameters);
  }
  return paint;
}

void Ground::Add(const Region& region, const GroundPaint& paint) {
  // Compares with the latest shape alone. Joined shapes get their edges round the union, with none
  // where they meet.
  if (!_coats.empty() && _coats.back().paint == paint) {
    _coats.back().region = _coats.back().region + region;
  } else {
    _coats.push_back({region, paint});
  }
}

void Ground::Finish() {
  // Needs at least one shape, as the sort starts behind the first. Shapes of one layer keep the
  // order in which they were added.
  std::vector<Coat> shapes = std::exchange(_coats, {});
  // The first shape is the world's own, which lies under every layer.
  std::stable_sort(shapes.begin() + 1, shapes.end(),
                   [](const Coat& a, const Coat& b) { return a.paint.layer < b.paint.layer; });
  const Region whole = Region::Of(GroundRect());
  for (const Coat& shape : shapes) {
    std::vector<Coat> inwards{shape};
    const auto addBand = [&](const Region& region, Color color) {
      GroundPaint paint;
      paint.color = color;
      // A translucent band has no surface of its own, so SurfaceAt sees through it to what lies
      // below.
      paint.surface = color.a < 1 ? "" : "edge";
      inwards.insert(inwards.begin(), {region, paint});
    };
    // Each band grows from the outermost one so far and goes beneath it, so widths add up: edges
    // of 0.1 and 0.2 end 0.1 and 0.3 outside the shape. Lips then sweep down from the edged shape.
    for (const auto& edge : shape.paint.edges) addBand(inwards.front().region.Grown(edge.width), edge.color);
    for (const auto& lip : shape.paint.lips)
      addBand(inwards.front().region.Swept({0, -lip.width}), lip.color);
    // Cut to the ground last, so that a shape that runs past the border gets no edge along it.
    for (const Coat& coat : inwards) _coats.push_back({coat.region & whole, coat.paint});
  }
}

const std::string& Ground::SurfaceAt(Vec2 point) const {
  const auto found = std::find_if(_coats.rbegin(), _coats.rend(), [&](const Coat& coat) {
    return !coat.paint.surface.empty() && coat.region.Contains(point);
  });
  // Where no coat with a surface covers the point, the bottom coat answers, even outside the
  // ground.
  return (found == _coats.rend() ? _coats.front() : *found).paint.surface;
}

const Ground::Coat* Ground::CoatAt(Vec2 point) const {
  const auto found = std::find_if(_coats.rbegin(), _coats.rend(), [&](const Coat& coat) {
    return coat.IsOpaque() && coat.region.Contains(point);
  });
  // Points into _coats, so a caller can compare addresses to learn which of two coats is higher.
  return found == _coats.rend() ? nullptr : &*found;
}

}  // namespace magpie::bake
