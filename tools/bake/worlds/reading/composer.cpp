/*
 * Builds a world by walking its elements twice over: Gather first notes definitions and splices in
 * included files, then Add chooses a handler by element name and recurses into groups and defines.
 * A Context passed by value carries the transform, lift and depth downwards, so siblings do not
 * affect each other. Scatters are set aside until everything else stands, because Clearance copies
 * the room taken at that moment. Elements are handled inside Guarded, which turns a fault into a
 * report and lets the rest go on.
 */
#include "bake/worlds/reading/composer.h"

#include "bake/pipeline/job.h"
#include "bake/worlds/ground/ground_marks.h"
#include "bake/worlds/picture_library.h"
#include "bake/worlds/reading/clearance.h"
#include "bake/worlds/reading/shape.h"

namespace magpie::bake {
namespace {

// The scale that size, w or h asks for.
float ReadSize(SourceElement& element, const Picture& picture) {
  // The first of the three that is present wins, and the scale is the same both ways: w 3 on a
  // picture 1.5 wide gives 2.
  if (const auto size = element.Positive("size")) return *size / picture.LongestSide();
  if (const auto width = element.Positive("w")) return *width / picture.Bounds().Width();
  if (const auto height = element.Positive("h")) return *height / picture.Bounds().Height();
  return 1;
}

// A size given to a group replaces that of its first picture, in whichever way either is written.
void HandOn(const SvgParameters& attributes, SourceElement& element) {
  static const std::array<std::string, 3> SIZES{"size", "w", "h"};
  // All three are read off, not just the one handed on, because ReadSize would prefer an old size
  // to a new w.
  if (std::ranges::any_of(SIZES, [&](const std::string& name) { return attributes.contains(name); })) {
    for (const std::string& name : SIZES) element.Text(name);
  }
  element.Set(attributes);
}

}  // namespace

Composer::Composer(Job& job, PictureLibrary& pictures, World& world, const std::string& art)
    : _job(job),
      _pictures(pictures),
      _world(world),
      _folders{fmt::format("{}{}/", PictureLibrary::SCENERY_FOLDER, art),
               fmt::format("{}common/", PictureLibrary::SCENERY_FOLDER)} {}

void Composer::Compose(const SourceElement& root) {
  // The shared files go first, so that a define in the world's own files replaces a shared one of
  // the same name.
  for (const std::string& path : _job.List("worlds/shared", ".xml")) {
    _job.Check(path, [&] {
      const XmlFile& file = Open(path);
      for (const SourceElement& other : Gather({file, file.Root()}, {path}))
        other.Fail("must be inside a <define>");
    });
  }
  AddAll(Gather(root, {}), {});
  _world.ground.Finish();

  _isScattering = true;
  // Must come after AddAll, or props placed by hand would be missing from the reserved room.
  // Filler added below is tracked through Claim instead.
  Clearance clearance(_world);
  for (Scatter& scatter : _scatters) {
    Guarded(scatter.element, [&] { AddScatter(scatter.element, scatter.context, clearance); });
  }
  AddGroundMarks(_world);
}

// Calls nest, and the innermost one catches the fault, so a bad child does not take its siblings
// with it. Only std::runtime_error is caught. The set of faults matters for scatters, where one
// bad child is tried many times with the same message.
void Composer::Guarded(const SourceElement& element, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::runtime_error& error) {
    const std::string where = element.Where();
    const bool saysWhere = std::string_view(error.what()).starts_with(where);
    const std::string fault = saysWhere ? error.what() : fmt::format("{}: {}", where, error.what());
    if (_faults.insert(fault).second) _job.Report(std::runtime_error(fault));
  }
}

const XmlFile& Composer::Open(const std::string& path) {
  // A deque keeps references to its elements valid while it grows at the end, so files returned
  // earlier survive later calls.
  return _files.emplace_back(path, _job.Read(path));
}

// Each call has its own copy of `openFiles`. A file that leads back to itself fails, and so does
// one included twice by the same parent, but two files included side by side may both include a
// third.
std::vector<SourceElement> Composer::Gather(const SourceElement& parent, std::set<std::string> openFiles) {
  std::vector<SourceElement> elements;
  for (SourceElement& child : parent.Children()) {
    Guarded(child, [&] {
      if (child.Name() == "define") {
        const std::string name = child.Required(child.Text("name"), "name");
        // Defines are noted before anything is added, so an element may use one that is written
        // further down. The last of a name wins.
        _defines.insert_or_assign(name, child);
      } else if (child.Name() == "figures") {
        std::set<std::string> shows;
        for (const std::string& name : child.Words("shows")) shows.insert(PictureName(name));
        for (const std::string& name : child.Words("names"))
          _world.figures[name].insert(shows.begin(), shows.end());
        child.Finish();
      } else if (child.Name() == "include") {
        const std::string path = "worlds/" + child.Required(child.Text("file"), "file");
        if (!openFiles.insert(path).second) child.Fail("{} is included twice", path);
        const XmlFile& file = Open(path);
        std::ranges::move(Gather({file, file.Root(), child.Values()}, openFiles),
                          std::back_inserter(elements));
      } else {
        elements.push_back(child);
      }
    });
  }
  return elements;
}

// The elements share one `extras`; the first thing placed empties it, and those after it find
// nothing to take.
void Composer::AddAll(const std::vector<SourceElement>& elements, const Context& context, Extras* extras) {
  for (const SourceElement& element : elements) Add(element, context, extras);
}

// Takes a copy, since handlers change the element as they read it and rows and scatters add the
// same child repeatedly.
void Composer::Add(SourceElement element, const Context& context, Extras* extras) {
  Guarded(element, [&] {
    const std::string name(element.Name());
    if (name == "fill" || name == "stroke") {
      AddGround(element, context);
    } else if (name == "spot") {
      AddSpot(element, context);
    } else if (name == "row") {
      AddRow(element, context);
    } else if (name == "scatter") {
      if (_isScattering) element.Fail("cannot be part of what is scattered");
      // The context is kept too, so that a scatter inside a group still lands in that group's
      // transform.
      _scatters.push_back({element, context});
    } else if (name == "group") {
      const Context inner = Enter(element, context);
      element.Finish();
      AddAll(element.Children(), inner, extras);
    } else if (name == "area") {
      const int index = element.Required(element.Integer("index", 0, AREA_COUNT - 1), "index");
      _world.areaFocus[index] = element.Point("focus").value_or(_world.areaFocus[index]);
      element.Finish();
      AddAll(element.Children(), context);
    } else if (name == "define" || name == "figures" || name == "include") {
      // Gather has already dealt with these at the top level, so one that arrives here was nested
      // deeper.
      element.Fail("belongs directly in a file's root element");
    } else {
      AddThing(element, name == "put" ? element.Required(element.Text("name"), "name") : name, context,
               extras);
    }
  });
}

Composer::Context Composer::Enter(SourceElement& element, Context context) {
  // Lift and depth are measured in the units outside the element, before its own scale: in a group
  // of scale 2, a lift of 0.5 adds 1. The y axis gives the unit because a flip negates only x.
  const float unit = context.transform.yAxis.y;
  context.lift += element.Number("lift").value_or(0) * unit;
  context.depthShift += element.Number("depth").value_or(0) * unit;
  const float scale = element.Positive("scale").value_or(1);
  const Vec2 stretch(element.Flag("flip").value_or(false) ? -scale : scale, scale);
  context.transform = context.transform * Affine::From(element.Point("at").value_or(Vec2(0)), 0, stretch);
  return context;
}

Depth Composer::NextDepth(const Context& context) {
  // A lower y is nearer: y -3 gives nearness 3, and a depth shift of 1 makes that 2. On a carrier,
  // the carrier's nearness takes the place of the element's own y.
  const float nearness = context.carrier.value_or(-context.transform.origin.y) - context.depthShift;
  return {Depth::Layer::Standing, nearness, ++_sequence};
}

void Composer::AddGround(SourceElement& element, const Context& context) {
  if (_isScattering) element.Fail("cannot be part of what is scattered");
  const bool isFill = element.Name() == "fill";
  Shape shape = ReadShape(element, isFill || element.Flag("closed").value_or(false));
  // The points are moved into the world before the region is made, so width and rounding have to
  // be scaled by `unit` separately.
  for (Line& line : shape.lines) {
    for (Vec2& point : line) point = context.transform.Point(point);
  }
  const float unit = context.transform.yAxis.y;
  Region region;
  if (isFill) {
    region = Region::Inside(shape.lines);
    if (const float radius = element.Number("round").value_or(0) * unit; radius > 0) {
      // Shrinking and growing back rounds the outward corners; growing further and shrinking back
      // rounds the inward ones. The first step loses whatever is narrower than twice the radius,
      // so a radius of 0.5 removes a strip 0.8 wide.
      region = region.Grown(-radius).Grown(2 * radius).Grown(-radius);
    }
  } else {
    const LineEnds open = element.Text("cap") == "flat" ? LineEnds::Flat : LineEnds::Round;
    const float width = element.Required(element.Positive("width"), "width") * unit;
    region = Region::Along(shape.lines, width, shape.closed ? LineEnds::Joined : open);
  }
  if (region.IsEmpty()) element.Fail("covers nothing; is it too thin for its rounding?");
  const GroundPaint paint = GroundPaint::Read(element, _pictures);
  element.Finish();
  _world.ground.Add(region, paint);
}

void Composer::AddSpot(SourceElement& element, const Context& context) {
  const Context inner = Enter(element, context);
  Spot spot;
  // Lift raises the point but not its depth, which NextDepth takes from the origin without it.
  spot.at = inner.transform.origin + Vec2(0, inner.lift);
  spot.depth = NextDepth(inner);
  spot.tags = element.Words("tags");
  if (const auto max = element.Positive("max")) spot.maxSize = *max * inner.transform.yAxis.y;
  spot.hardness = element.Positive("hard");
  spot.name = element.Text("name").value_or("");
  spot.carrier = inner.carrier;
  element.Finish();
  _world.spots.push_back(std::move(spot));
}

void Composer::AddThing(SourceElement& element, const std::string& name, const Context& context,
                        Extras* extras) {
  // Returns before `extras` is touched, so they stay for the next thing in the group.
  if (name.empty()) return;
  std::vector<Rider> riders;
  // Riders remember which defines were being expanded where they were written, as the same name
  // may mean a define there and a picture here.
  for (SourceElement& child : element.Children()) riders.push_back({std::move(child), context.defines});
  if (extras) {
    const Extras taken = std::exchange(*extras, {});
    HandOn(taken.attributes, element);
    riders.insert(riders.end(), taken.riders.begin(), taken.riders.end());
  }
  const Context inner = Enter(element, context);
  // A define may therefore use a picture of its own name without expanding itself for ever.
  if (_defines.contains(name) && !context.defines.contains(name)) {
    AddDefined(element, name, inner, std::move(riders));
  } else {
    AddPicture(element, name, inner, std::move(riders));
  }
}

void Composer::AddDefined(SourceElement& element, const std::string& name, Context context,
                          std::vector<Rider> riders) {
  SourceElement define = _defines.at(name);
  SvgParameters values = define.Values();
  // What is left on the define is its parameters with their fallbacks. Reading each one from the
  // element first leaves only the other attributes for `extras` below.
  for (const auto& [parameter, fallback] : define.Rest())
    values[parameter] = element.Text(parameter).value_or(fallback);
  Extras extras{element.Rest(), std::move(riders)};
  context.defines.insert(name);
  AddAll(define.Children(values), context, &extras);
  // Anything still here found no picture or nested define to take it, so it is reported instead of
  // being dropped.
  if (!extras.attributes.empty()) element.Fail("has no parameter \"{}\"", extras.attributes.begin()->first);
  if (!extras.riders.empty()) element.Fail("has no picture for its children to be on");
}

void Composer::AddPicture(SourceElement& element, const std::string& name, const Context& context,
                          std::vector<Rider> riders) {
  const float turn = element.Number("turn").value_or(0);
  const bool isMark = element.Flag("mark").value_or(false);
  const std::optional<bool> flat = element.Flag("flat");
  const float shadowScale = element.Number("shadow").value_or(1);
  const bool offersCover = element.Flag("hide").value_or(true);
  // Keeps the sizes for ReadSize, which needs the loaded picture, while the loop below reads them
  // off so that they are not passed to Load.
  SourceElement sizing = element;
  for (const char* size : {"size", "w", "h"}) element.Text(size);
  const Picture& picture = _pictures.Load(_pictures.Locate(name, _folders), element.Rest());
  const Vec2 size(ReadSize(sizing, picture));
  const bool isFlat = (isMark || flat.value_or(picture.IsFlat())) && !context.carrier;
  const bool stands = !isFlat && !context.carrier;

  // What is on something flat stands on the ground in its own right.
  Context onTop = context;
  if (!isFlat) {
    onTop.carrier = NextDepth(context).nearness;
    // The carrier's nearness already includes the shift, which would otherwise count twice for the
    // riders.
    onTop.depthShift = 0;
  }
  const auto addRiders = [&](bool behind) {
    for (Rider rider : riders) {
      onTop.defines = rider.defines;
      if (rider.element.Flag("behind").value_or(false) == behind) Add(rider.element, onTop);
    }
  };

  // Riders marked as behind go first and so get lower sequence numbers than the picture; the
  // others follow at the end. They inherit the place, flip and scale of the picture, but not its
  // turn or size.
  addRiders(true);
  Prop prop{&picture, context.transform * Affine::From(Vec2(0), turn, size), NextDepth(context),
            stands && offersCover && context.lift == 0, element.Where()};
  prop.isFigure = _world.figures.contains(PictureName(picture.Source()));
  // Added after the transform is built, because lift is already in world units.
  prop.transform.origin.y += context.lift;
  if (isFlat) prop.depth = {isMark ? Depth::Layer::Mark : Depth::Layer::Flat, 0, prop.depth.sequence};
  _world.props.push_back(prop);
  if (stands && shadowScale > 0 && !picture.Shadow().IsEmpty()) {
    // Neither turn nor lift is applied, so the shadow stays on the ground below a raised picture.
    // Its own scale works about its centre.
    const Rect shadow = (context.transform * Affine::From(Vec2(0), 0, size)).Bounds(picture.Shadow());
    _world.props.push_back({&_pictures.Shadow(),
                            Affine::From(shadow.Center(), 0, shadow.Size() * shadowScale),
                            {Depth::Layer::Shadow, 0, prop.depth.sequence},
                            false,
                            prop.where});
  }
  addRiders(false);
}

}  // namespace magpie::bake
