/*
 * Turns a designer's list of objects and areas into a layout, writes and reads it as text, and
 * makes player progress from it. ExportTargetObject fills the two maps that all other methods work
 * on. ToText and FromText have to agree on the order of the fields in each row, as the rows carry
 * no names for them. The progress methods leave the layout unchanged and build new objects.
 */
#include "player_state/layouts/scriptable_level_data.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>

#include "foundation/utils/collection_extension.h"
#include "foundation/utils/level_extension.h"
#include "player_state/progress/player_progress_data.h"

namespace magpie {

std::shared_ptr<PlayerProgressData> ScriptableLevelData::ToPlayerProgressData() const {
  return std::make_shared<PlayerProgressData>(mapId, abMapId, findObjects);
}

// Only the position is tested here, so scenery inside the bounds is passed on as well.
std::shared_ptr<PlayerProgressData> ScriptableLevelData::ToPlayerZereveProgressData(
    const Rect& bounds) const {
  OrderedMap<int, LevelObjectData> inside;
  for (const auto& [idOnMap, object] : findObjects) {
    if (bounds.Contains(object.Position)) {
      inside[object.IdOnMap] = object;
    }
  }
  return std::make_shared<PlayerProgressData>(mapId, abMapId, inside);
}

// Rebuilds the progress from the layout instead of mending the save: it picks which of the
// layout's targets count as found, then adds the others to an empty progress.
PlayerProgressData ScriptableLevelData::Adopt(const PlayerProgressData& saved, int findsAtOnce) const {
  const PlayerProgressData whole(mapId, abMapId, findObjects);
  // The second term keeps one group back, so that an adopted level can still be won by playing.
  // With 12 targets, groups of 3 and 10 finds saved, min(10, 9) gives 9 and leaves 3. A layout
  // smaller than one group gives a negative number, and then nothing counts as found.
  const int finds = std::min(saved.GetTotalTargetNumber() - saved.RemainTargetNumber(),
                             whole.RemainTargetNumber() - findsAtOnce);

  // Which targets count as found: those that the save no longer looks for, and early areas before late ones.
  std::vector<LevelObjectData> targets = whole.TargetObjects.Values();
  // False sorts before true, so targets missing from the save's remaining ones come first. A
  // target outside every area gets the end position and so follows those inside one. The id on the
  // map breaks ties, which makes the result the same at each load.
  std::ranges::sort(targets, {}, [&](const LevelObjectData& target) {
    const auto area = std::ranges::find_if(
        bounders, [&](const auto& entry) { return entry.second.ToRect().Contains(target.Position); });
    return std::tuple(saved.TargetObjects.contains(target.IdOnMap), std::distance(bounders.begin(), area),
                      target.IdOnMap);
  });
  std::set<int> found;
  // Targets wait here by kind until a full group is together. Kinds that never fill one stay to be
  // found, since the player could not have found them singly.
  std::map<int, std::vector<int>> unmatchedByKind;
  for (const LevelObjectData& target : targets) {
    // Stops before a group would exceed the finds, which rounds them down to whole groups: 7 finds
    // in groups of 3 accept groups at 0 and 3, then stop at 6 because 9 is more than 7.
    if (std::ssize(found) + findsAtOnce > finds) break;
    std::vector<int>& unmatched = unmatchedByKind[target.ObjectId];
    unmatched.push_back(target.IdOnMap);
    if (std::ssize(unmatched) < findsAtOnce) continue;
    found.insert(unmatched.begin(), unmatched.end());
    unmatched.clear();
  }

  PlayerProgressData adopted(mapId, abMapId);
  // The requirements are those of the whole layout, found targets included, while the loop below
  // adds only the targets that are left.
  adopted.ObjectRequirements = whole.ObjectRequirements;
  for (const auto& [idOnMap, target] : whole.TargetObjects) {
    if (!found.contains(idOnMap)) adopted.AddObject(target);
  }
  return adopted;
}

void ScriptableLevelData::ExportTargetObject(int mapId, int abMapId, int backgroudId,
                                             std::span<const DesignedObject> targetObjects,
                                             std::span<const LevelBounderData> bounders) {
  this->mapId = mapId;
  this->abMapId = abMapId;
  backgroundId = backgroudId;

  findObjects = {};
  std::map<int, int> occurrences;
  for (const DesignedObject& design : targetObjects) {
    // The counter rises after use, so the first object of an id is numbered with occurrence 0 and
    // the second with 1. Reordering the designs of one id therefore changes their ids on the map,
    // by which saves refer to them.
    const int idOnMap =
        LevelExtension::ConvertObjectIdToIdOnMap(design.objectId, occurrences[design.objectId]++);
    const LevelObjectData object(design.objectId, idOnMap, static_cast<int>(design.type), design.position,
                                 SortingOrderOf(design.type, design.sortingOrder));
    CollectionExtension::AddWithLog(findObjects, idOnMap, object);
  }

  this->bounders = {};
  for (int area = 0; const LevelBounderData& bounder : bounders) {
    this->bounders[area++] = bounder;
  }
}

void ScriptableLevelData::ResetSortingOrder() {
  for (auto& [idOnMap, object] : findObjects) {
    // Passing the current order as the custom one lets Custom objects keep theirs: a Custom at 7
    // stays at 7, while a DisplayTarget at 7 goes back to 1000.
    object.SortingOrder = SortingOrderOf(static_cast<ObjectType>(object.ObjectType), object.SortingOrder);
  }
}

int ScriptableLevelData::GetTargetObjectNumber(int id) const {
  return static_cast<int>(
      std::ranges::count_if(findObjects, [id](const auto& entry) { return entry.second.ObjectId == id; }));
}

std::string ScriptableLevelData::ToText() const {
  std::string text = fmt::format("map {} {} {}\n", mapId, abMapId, backgroundId);
  for (const auto& [index, area] : bounders) {
    text += fmt::format("area {} {} {} {} {} {} {}\n", index, area.minBounder.x, area.minBounder.y,
                        area.maxBounder.x, area.maxBounder.y, area.center.x, area.center.y);
  }
  for (const auto& [idOnMap, object] : findObjects) {
    text += fmt::format("object {} {} {} {} {} {}\n", object.ObjectId, object.ObjectType, object.Position.x,
                        object.Position.y, object.IdOnMap, object.SortingOrder);
  }
  return text;
}

ScriptableLevelData ScriptableLevelData::FromText(std::string_view text) {
  ScriptableLevelData layout;
  std::istringstream in{std::string(text)};
  // Numbers are read with a point as the decimal sign whatever the global locale is, which is how
  // ToText writes them.
  in.imbue(std::locale::classic());
  const auto check = [&in](bool expected, int line) {
    if (!in || !expected) {
      throw std::runtime_error(fmt::format("Line {} of the layout is malformed", line));
    }
  };

  std::string word;
  in >> word >> layout.mapId >> layout.abMapId >> layout.backgroundId;
  check(word == "map", 1);
  // Counts rows, not line breaks, which the stream skips as blanks. The number matches the text's
  // line as long as each row has its own line and none is empty.
  for (int line = 2; in >> word; ++line) {
    if (word == "area") {
      int index = 0;
      LevelBounderData area;
      in >> index >> area.minBounder.x >> area.minBounder.y >> area.maxBounder.x >> area.maxBounder.y >>
          area.center.x >> area.center.y;
      layout.bounders[index] = area;
    } else {
      LevelObjectData object;
      in >> object.ObjectId >> object.ObjectType >> object.Position.x >> object.Position.y >>
          object.IdOnMap >> object.SortingOrder;
      // A row with an unknown first word is read as an object too, but the check below then throws
      // and the layout is dropped. Of two rows with one id the later wins.
      layout.findObjects[object.IdOnMap] = object;
    }
    check(word == "area" || word == "object", line);
  }
  return layout;
}

}  // namespace magpie
