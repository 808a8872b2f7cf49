/*
 * Builds a World in steps that depend on one another: the root's attributes, the base coat of the
 * ground, what the Composer adds, the hiding places, and last the sorting orders, which need the
 * final lists of props and spots.
 */
#include "bake/worlds/reading/world_reader.h"

#include "bake/pipeline/files.h"
#include "bake/pipeline/job.h"
#include "bake/worlds/picture_library.h"
#include "bake/worlds/reading/composer.h"
#include "bake/worlds/reading/hiding_places.h"

namespace magpie::bake {
namespace {

// Scenery between two hiding places shares a sorting order, so that it is drawn in long runs.
void AssignSortingOrders(World& world, const std::string& file) {
  constexpr int ORDERS_PER_RUN = 3;  // The scenery, a target's highlight, the target.
  std::ranges::stable_sort(world.props, {}, &Prop::depth);
  std::ranges::stable_sort(world.spots, {}, &Spot::depth);

  // For a standing prop, a spot and another standing prop, the orders are -29997, -29995 and
  // -29994, which leaves -29996 for the highlight.
  int order = World::GROUND_ORDER + ORDERS_PER_RUN;
  auto spot = world.spots.begin();
  const auto passSpotsBefore = [&](const Prop* prop) {
    const auto first = spot;
    // Both lists are sorted, so `spot` only moves forward. Neighbouring spots share one run, and a
    // spot as deep as the prop comes after it. Null passes all that remain.
    for (; spot != world.spots.end() && (!prop || spot->depth < prop->depth); ++spot) {
      spot->sortingOrder = order + ORDERS_PER_RUN - 1;
    }
    if (spot != first) order += ORDERS_PER_RUN;
  };
  for (Prop& prop : world.props) {
    passSpotsBefore(&prop);
    prop.sortingOrder = prop.depth.layer == Depth::Layer::Standing ? order : World::GROUND_ORDER;
  }
  passSpotsBefore(nullptr);
  // `order` starts at -29997 and grows by 3 for each group of spots, so the 9999th group brings it
  // to 0 and fails.
  if (order >= 0) throw BakeError(file, "has too many pictures and hiding places to sort");
}

}  // namespace

std::vector<int> WorldIds(const std::vector<std::string>& files) {
  std::vector<int> ids;
  for (const std::string& file : files) {
    const int id = static_cast<int>(std::strtol(Stem(file).c_str(), nullptr, 10));
    // Only a name that the number reproduces counts: "worlds/7.xml" does, while "worlds/07.xml"
    // gives 7 and is passed over.
    if (file == fmt::format("worlds/{}.xml", id)) ids.push_back(id);
  }
  return ids;
}

World ReadWorld(Job& job, PictureLibrary& pictures, int id) {
  const std::string path = fmt::format("worlds/{}.xml", id);
  const XmlFile file(path, job.Read(path));
  SourceElement root(file, file.Root());

  World world;
  world.id = id;
  world.focus = root.Point("focus").value_or(world.focus);
  for (int area = 0; area < AREA_COUNT; ++area) world.areaFocus[area] = AreaRect(area).Center();
  Composer composer(job, pictures, world, root.Required(root.Text("art"), "art"));
  GroundPaint paint = Blaming(root.Where(), [&] { return GroundPaint::Read(root, pictures); });
  if (paint.color.a < 1) root.Fail("needs an opaque colour");
  if (paint.surface.empty()) root.Fail("needs the attribute \"surface\"");
  // Each root attribute must have been read by now, or it is reported as unknown.
  root.Finish();
  world.ground.Add(Region::Of(GroundRect()), paint);

  composer.Compose(root);
  AddHidingPlaces(world);
  AssignSortingOrders(world, path);
  return world;
}

}  // namespace magpie::bake
