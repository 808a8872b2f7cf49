/*
 * Paints the cards that levels and areas ask for and packs them into two atlases. PaintCards first
 * groups the card names of a world's levels by the area they are played in, then paints one
 * picture for each group that has names. WriteCardAtlases runs it for each world and joins the
 * results behind the art of the home_level folder.
 */
#include "bake/worlds/cards/card_atlases.h"

#include "bake/atlases/art_steps.h"
#include "bake/atlases/atlas_writer.h"
#include "bake/levels/level_plan.h"
#include "bake/levels/level_table.h"
#include "bake/pipeline/job.h"
#include "bake/worlds/cards/world_cards.h"
#include "bake/worlds/picture_library.h"
#include "bake/worlds/reading/world_reader.h"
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

// A level's card shows the area that it is played in, or else the world's own picture.
WorldCards PaintCards(Job& job, int id, std::span<const LevelData::LevelEntry> rows) {
  std::set<int> mapsWithAreas;
  // The empty key stands for levels that are not tied to one area.
  std::map<std::optional<int>, std::set<std::string>> namesByArea;
  for (const LevelId& level : ReadLevelIds(job, id)) {
    if (level.HasAreas()) mapsWithAreas.insert(level.map);
    for (const LevelData::LevelEntry& row : rows) {
      // The variant must match too, because variants of one map may be played in different areas
      // and so need different cards.
      if (row.levelType == level.type && row.mapId == level.map && row.abMapId == level.variant)
        namesByArea[level.onlyArea].merge(LevelCardNames(row));
    }
  }

  PictureLibrary pictures(job);
  const World world = ReadWorld(job, pictures, id);
  WorldCards cards;
  for (const auto& [area, names] : namesByArea) {
    // Tests whether there is an area, not its number: area 0 is a real one and gets its own focus.
    const Vec2 focus = area ? world.areaFocus[*area] : world.focus;
    AddCard(cards.levels, names, [&] { return PaintLevelCard(job, world, focus); });
  }
  for (int area = 0; area < AREA_COUNT; ++area) {
    std::set<std::string> names;
    // Without maps the set stays empty and AddCard skips the painting. Maps 3 and 7 share one
    // picture of area 1, as area_3_2 and area_7_2.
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
  // The slots exist beforehand and each call assigns its own, which keeps the sprites in the order
  // of the ids.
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
