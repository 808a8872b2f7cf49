/*
 * Reads a world and either paints it or prints figures about it and its levels. Both ways start
 * with a PictureLibrary, which ReadWorld and ObjectKinds need, and the level plans in turn need
 * the kinds. Targets are dealt from a plan and a Cover of the world, after CheckLevelRules has
 * seen that plan. PreviewWorld then uses them twice, as props for the painter and as rings for the
 * overlay.
 */
#include "bake/preview/world_preview.h"

#include <map>

#include "bake/levels/level_rules.h"
#include "bake/pipeline/job.h"
#include "bake/preview/arguments.h"
#include "bake/preview/overlay.h"
#include "bake/worlds/cards/world_cards.h"
#include "bake/worlds/cards/world_painter.h"
#include "bake/worlds/picture_library.h"
#include "bake/worlds/reading/world_reader.h"
#include "bake/worlds/scenery/world_textures.h"

namespace magpie::bake {
namespace {

constexpr float LONGEST_SIDE = 1540;  // Pixels, unless --ppu is given.
constexpr float MOST_PIXELS = 12000;
// Half the height of the view, in units.
constexpr float USUAL_ZOOM = 12;
constexpr float PHONE_ASPECT = 1080.0f / 1920;

// --area goes before --rect, and --rect before --view; without any of them the whole world is
// shown. --zoom matters only together with --view: the usual 12 makes a view 24 units high and
// 13.5 wide.
Rect ChooseView(const Arguments& arguments) {
  if (const auto area = arguments.Number("--area")) {
    // Tested before the cast, which would turn -0.5 into area 0.
    if (*area < 0 || *area >= AREA_COUNT) throw std::runtime_error("--area is 0, 1, 2 or 3");
    return AreaRect(static_cast<int>(*area));
  }
  if (const auto rect = arguments.Numbers("--rect", 4))
    return {{(*rect)[0], (*rect)[1]}, {(*rect)[2], (*rect)[3]}};
  const Rect whole = InViewFrom(AllAreasRect());
  const auto center = arguments.Numbers("--view", 2);
  const float height = 2 * arguments.Number("--zoom").value_or(USUAL_ZOOM);
  return center ? ViewAround({center->front(), center->back()}, {height * PHONE_ASPECT, height}, whole)
                : whole;
}

// Lets PaintWorld draw the targets among the pictures of the world. Each gives a prop at the depth
// of its spot and, if its kind has a shadow, a second one that stretches the shared shadow picture
// to the shadow's size. The props only point at their pictures, so the library must outlive them.
std::vector<Prop> ToProps(std::span<const Target> targets, PictureLibrary& pictures) {
  std::vector<Prop> props;
  for (const Target& target : targets) {
    const ObjectKind& kind = *target.kind;
    props.push_back({kind.picture, Affine::From(target.Position()) * kind.Placement(), target.spot->depth});
    if (const Rect shadow = kind.Shadow(); !shadow.IsEmpty()) {
      props.push_back({&pictures.Shadow(),
                       Affine::From(target.Position() + shadow.Center(), 0, shadow.Size()),
                       {Depth::Layer::Shadow}});
    }
  }
  return props;
}

Bitmap PaintCards(Job& job, const World& world) {
  const Bitmap card = PaintLevelCard(job, world, world.focus);
  std::vector<Bitmap> areas;
  areas.reserve(AREA_COUNT);
  for (int area = 0; area < AREA_COUNT; ++area) areas.push_back(PaintAreaCard(job, world, area));
  const int width = areas[0].Width(), height = areas[0].Height();
  // Sized by the first area card, so the four must be equally large.
  Bitmap sheet(2 * width, 2 * height + card.Height());
  sheet.Paint([&](cairo_t* context) {
    card.DrawOn(context);
    for (int area = 0; area < AREA_COUNT; ++area) {
      // Areas 0 and 1 form the lower row, 2 and 3 the upper one.
      const int row = 1 - area / 2;
      cairo_identity_matrix(context);
      cairo_translate(context, area % 2 * width, card.Height() + row * height);
      areas[area].DrawOn(context);
    }
  });
  return sheet;
}

// How many times over the pictures that stand in the rectangle could fill it.
float Overdraw(const World& world, const WorldTextures& textures, const Rect& rect) {
  float covered = 0;
  for (const Prop& prop : world.props) {
    for (const int tile : textures.Tiles(*prop.picture)) {
      // Whole sprite bounds count, clear pixels included, but only the part inside the rectangle.
      const Rect part = prop.transform.Bounds(textures.Sprites()[tile].Bounds()).Intersection(rect);
      if (!part.IsEmpty()) covered += part.Width() * part.Height();
    }
  }
  // Sprites that cover 250 square units of a 10 by 10 rectangle give 2.5.
  return covered / (rect.Width() * rect.Height());
}

void PrintArea(const World& world, const WorldTextures& textures, int area) {
  const Rect rect = AreaRect(area);
  std::map<std::string, int> byHand, automatic;
  for (const Spot& spot : world.spots) {
    if (!rect.Contains(spot.at)) continue;
    // A spot counts once for each of its tags, so the figures can add up to more than the number
    // of spots, and a spot without tags appears in none.
    for (const std::string& tag : spot.tags) ++(spot.IsByHand() ? byHand : automatic)[tag];
  }
  const auto list = [](const std::map<std::string, int>& counts) {
    std::string text;
    for (const auto& [tag, count] : counts) text += fmt::format(" {} {}", tag, count);
    return text;
  };
  // A picture belongs to the area that holds its origin, although it adds to the overdraw of each
  // area that it reaches into.
  const auto pictures = std::ranges::count_if(
      world.props, [&](const Prop& prop) { return prop.IsSolid() && rect.Contains(prop.transform.origin); });
  fmt::print("area {}: {} pictures, overdraw {:.2f}; spots by hand:{}; automatic:{}\n", area, pictures,
             Overdraw(world, textures, rect), list(byHand), list(automatic));
}

void PrintLevel(const LevelPlan& plan, std::span<const Target> targets) {
  std::array<int, 3> byHardness{};
  // Rounded and then clamped, so that the index stays inside the array: a hardness of 0.4 counts
  // as 1 and lands in the first slot, 2.5 rounds to 3 and lands in the last.
  for (const Target& target : targets)
    ++byHardness[std::clamp<long>(std::lround(target.Hardness()), 1, 3) - 1];
  const auto byHand =
      std::ranges::count_if(targets, [](const Target& target) { return target.spot->IsByHand(); });
  fmt::print("{}: {} targets ({} plain, {} take a look, {} a search), {} at spots placed by hand\n",
             plan.Name(), targets.size(), byHardness[0], byHardness[1], byHardness[2], byHand);
}

}  // namespace

Bitmap PreviewWorld(Job& job, int id, const Arguments& arguments) {
  PictureLibrary pictures(job);
  const World world = ReadWorld(job, pictures, id);
  // The cards show fixed views, so the options for level, view and overlays are not looked at.
  if (arguments.Has("--cards")) return PaintCards(job, world);

  // Declared out here because the targets point at their kinds, which must live until the rings
  // are drawn. Without --level it stays empty.
  std::optional<ObjectKinds> kinds;
  std::vector<Target> targets;
  if (const auto name = arguments.Word("--level")) {
    const std::vector<LevelPlan> plans = ReadLevelPlans(job, kinds.emplace(job, pictures), id);
    const auto plan = std::ranges::find(plans, *name, &LevelPlan::Name);
    if (plan == plans.end()) throw BakeError(*name, "levels/{}.xml has no such level", id);
    CheckLevelRules(job, world, *plan);
    Cover cover(world);
    targets = DealTargets(job, world, cover, *plan);
  }

  const Rect view = ChooseView(arguments);
  const float length = std::max(view.Width(), view.Height());
  // Fits the longer side to 1540 pixels: a view 24 units high gets about 64 pixels per unit.
  const float pixelsPerUnit = arguments.Number("--ppu").value_or(LONGEST_SIDE / length);
  // Comes before any bitmap is made, and also catches the endless scale that a view of length 0
  // gets from the division above. The product is the longer side in pixels: 100 units at --ppu 120
  // just pass.
  if (view.IsEmpty() || pixelsPerUnit <= 0 || pixelsPerUnit * length > MOST_PIXELS) {
    throw std::runtime_error("the view is empty or too large");
  }
  Bitmap bitmap = PaintWorld(job, world, view, pixelsPerUnit, ToProps(targets, pictures));
  Overlay overlay(bitmap, view);
  // The grid goes first, to lie under the spots and rings.
  if (arguments.Has("--grid")) overlay.DrawGrid();
  if (arguments.Has("--spots")) overlay.DrawSpots(world.spots);
  // Draws nothing without --level, as there are no targets then.
  if (arguments.Has("--rings")) overlay.DrawRings(targets);
  return bitmap;
}

void CheckWorld(Job& job, int id) {
  PictureLibrary pictures(job);
  const World world = ReadWorld(job, pictures, id);
  const WorldTextures textures(job, world);
  // Printed before the levels are read, so these figures appear even if that throws.
  for (int area = 0; area < AREA_COUNT; ++area) PrintArea(world, textures, area);

  const ObjectKinds kinds(job, pictures);
  Cover cover(world);
  for (const LevelPlan& plan : ReadLevelPlans(job, kinds, id)) {
    // Goes through all the plans of the world, where PreviewWorld takes the one that --level
    // names.
    CheckLevelRules(job, world, plan);
    PrintLevel(plan, DealTargets(job, world, cover, plan));
  }
}

}  // namespace magpie::bake
