// The state of one map while it is played: the placements still to be found, and how many of each object
// were asked for. It is shared between the level record, which saves it, the controller and the screen.
#pragma once

#include "foundation/utils/ordered_map.h"
#include "player_state/layouts/level_object_data.h"
#include "player_state/progress/level_object_requirement_data.h"

namespace magpie {

struct PlayerProgressJson;

class PlayerProgressData {
public:
  // Asks for every one of the placements but the scenery.
  explicit PlayerProgressData(int mapId = 0, int abMapId = 0,
                              const OrderedMap<int, LevelObjectData>& objects = {});
  // Takes the saved shape's two ids and nothing else.
  explicit PlayerProgressData(const PlayerProgressJson& shape);

  // Scenery is skipped. A second placement of one id on the map is logged and takes the place of the first.
  void AddObject(const LevelObjectData& object);
  void AddObjectRequirement(const LevelObjectRequirementData& requirement);
  void AddObjectNumber(const LevelObjectData& object);

  // Each logs an error, changes nothing and answers false when its entry is not there.
  bool RemoveObject(int idOnMap);
  bool RemoveObjectNumber(int idOnMap, Vec2 position);
  bool OnCollectObject(int idOnMap, Vec2 originPosition);

  // How many of that object are still to be found.
  int GetObjectNumber(int objectId) const;
  // Never negative, whatever a damaged save asks for.
  int GetTotalTargetNumber() const;
  int RemainTargetNumber() const { return static_cast<int>(TargetObjects.size()); }

  // Drops the scenery from the targets.
  void Refresh();
  // Whether there is something left to play.
  bool IsValid() const { return GetTotalTargetNumber() > 0 && RemainTargetNumber() > 0; }

  OrderedMap<int, LevelObjectData> TargetObjects;  // By id on the map.
  int MapId = 0;
  int ABMapId = 0;
  OrderedMap<int, LevelObjectRequirementData> ObjectRequirements;  // By object id; play never lowers them.
  OrderedMap<int, int> CachedObjectNumber;  // Still to be found, by object id; not saved.

private:
  bool LowerObjectNumber(int objectId, Vec2 position);
};

}  // namespace magpie
