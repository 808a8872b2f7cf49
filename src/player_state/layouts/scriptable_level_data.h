// The layout of one map: its background, the rectangles of its areas and every object placed on it. The bake
// makes it with ExportTargetObject and stores its text under LevelExtension::GetLevelScriptableKey, as an
// asset of the kind "layout". The game only reads it.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "foundation/utils/ordered_map.h"
#include "player_state/layouts/designed_object.h"
#include "player_state/layouts/level_bounder_data.h"
#include "player_state/layouts/level_object_data.h"

namespace magpie {

class PlayerProgressData;

class ScriptableLevelData : public Asset {
public:
  // A new progress with every target still to be found.
  std::shared_ptr<PlayerProgressData> ToPlayerProgressData() const;
  // The same with only the targets inside the bounds, which may be none.
  std::shared_ptr<PlayerProgressData> ToPlayerZereveProgressData(const Rect& bounds) const;
  // A saved progress as it has to be to be played on this layout, which an update may have changed since. One
  // that still fits comes back the same. Otherwise the targets are the layout's and the number of finds is
  // kept, as far as something is left to find; targets of a kind are found `findsAtOnce` at a time.
  PlayerProgressData Adopt(const PlayerProgressData& saved, int findsAtOnce) const;

  // Replaces the whole layout. Objects of one id are numbered, and areas too, in the order given.
  void ExportTargetObject(int mapId, int abMapId, int backgroudId,
                          std::span<const DesignedObject> targetObjects,
                          std::span<const LevelBounderData> bounders);
  void ResetSortingOrder();
  // How many placements show that object, scenery included.
  int GetTargetObjectNumber(int id) const;

  // The asset's text: a line "map", then a line "area" for each area and "object" for each placement.
  std::string ToText() const;
  // Throws, naming the line, when the text is not a layout.
  static ScriptableLevelData FromText(std::string_view text);

  int mapId = 0;
  int abMapId = 0;
  int backgroundId = 0;
  OrderedMap<int, LevelBounderData> bounders;    // By area index, from 0.
  OrderedMap<int, LevelObjectData> findObjects;  // By id on the map.
};

}  // namespace magpie
