/*
 * Paints the area and level cards of each world and packs them into two atlases. WriteCardAtlases
 * reads the level table once and has PaintCards gather, for each world, the names under which its
 * pictures are wanted, before any painting starts. Each picture becomes one sprite, with its
 * further names as aliases.
 */
#include "bake/worlds/card_atlases.h"

#include "bake/atlases/art_steps.h"
#include "bake/atlases/atlas_writer.h"
#include "bake/levels/level_plan.h"
#include "bake/levels/level_table.h"
#include "bake/pipeline/job.h"
#include "bake/worlds/picture_library.h"
#include "bake/worlds/world_cards.h"
#include "bake/worlds/world_reader.h"
#include "foundation/constants/level_type.h"

namespace magpie::bake {
namespace {

struct WorldCards {
  std::vector<AtlasSprite> areas;
  std::vector<AtlasSprite> levels;
};

// A picture that nothing asks for is not even painted.
void AddCard(std::vector<AtlasSprite>& sprites, const std::set<std::string>& names,
             const std::function<Bitmap()>& paint) {
  if (names.empty()) return;
  sprites.push_back(
      {.name = *names.begin(), .bitmap = paint(), .aliases = {std::next(names.begin()), names.end()}});
}

// A world has two level cards: its own, and one for a second level of a type on it.
WorldCards PaintCards(Job& job, int id, std::span<const LevelData::LevelEntry> rows) {
  std::set<int> mapsWithAreas;
  std::array<std::set<std::string>, 2> cardNames;
  std::map<int, std::set<int>> mapsByType;
  for (const LevelId& level : ReadLevelIds(job, id)) {
    // Comes before the check for repeated maps, so that any level of a map can ask for its area
    // cards.
    if (level.HasAreas()) mapsWithAreas.insert(level.map);
    std::set<int>& maps = mapsByType[level.type];
    if (!maps.insert(level.map).second) continue;
    for (const LevelData::LevelEntry& row : rows) {
      if (row.levelType == level.type && row.mapId == level.map)
        cardNames[(maps.size() - 1) % cardNames.size()].merge(LevelCardNames(row));
    }
  }

  PictureLibrary pictures(job);
  const World world = ReadWorld(job, pictures, id);
  WorldCards cards;
  AddCard(cards.levels, cardNames[0], [&] { return PaintLevelCard(job, world, world.focus); });
  AddCard(cards.levels, cardNames[1], [&] { return PaintLevelCard(job, world, world.areaFocus.back()); });
  for (int area = 0; area < AREA_COUNT; ++area) {
    std::set<std::string> names;
    // Names count areas from 1: for maps 3 and 7, area 0 is one picture called area_3_1 and
    // area_7_1.
    for (const int map : mapsWithAreas) names.insert(fmt::format("area_{}_{}", map, area + 1));
    AddCard(cards.areas, names, [&] { return PaintAreaCard(job, world, area); });
  }
  return cards;
}

}  // namespace

void WriteCardAtlases(Job& job) {
  const std::vector<int> ids = WorldIds(job.List("worlds", ".xml"));
  const std::vector<LevelData::LevelEntry> rows = ReadLevelRows(job);
  std::vector<WorldCards> cards(ids.size());
  // Each call fills its own slot, so the sprites follow the order of the ids, whatever order the
  // calls finish in.
  job.ForEach(ids.size(), [&](size_t i) { cards[i] = PaintCards(job, ids[i], rows); });

  std::vector<AtlasSprite> areas;
  std::vector<AtlasSprite> levels = DrawArtFolder(job, "home_level");
  for (WorldCards& world : cards) {
    std::ranges::move(world.areas, std::back_inserter(areas));
    std::ranges::move(world.levels, std::back_inserter(levels));
  }
  WriteAtlas(job, "atlas_area", areas);
  WriteAtlas(job, "atlas_home_level", levels);
}

}  // namespace magpie::bake
