/*
 * Converts four types between memory and their saved form. The level and progress records pass
 * through an intermediate shape that is written and read field by field. Placements and
 * requirements are written as short arrays whose meaning lies in the position of each number, and
 * are read from either an array or an object.
 */
#include "player_state/save/json_converters.h"

#include "player_state/save/json_reader.h"
#include "player_state/save/json_writer.h"

namespace magpie {
namespace {

using Json = JsonReader::Json;

// Starts from a default object, so a property that is absent keeps its default. It calls
// ReadFields directly because JsonReader::Read would hand a type with a converter back to that
// converter, without end.
template <class Object>
Object FromFields(const Json& json) {
  Object object;
  JsonReader::ReadFields(json, object);
  return object;
}

}  // namespace

void PlayerLevelConverter::WriteJson(JsonWriter& writer, const PlayerLevelData& record) {
  writer.Write(PlayerLevelJson::ToFireStore(record));
}

PlayerLevelData PlayerLevelConverter::ReadJson(const Json& json) {
  return FromFields<PlayerLevelJson>(json).FromFireStore();
}

void PlayerProgressConverter::WriteJson(JsonWriter& writer, const PlayerProgressData& progress) {
  writer.Write(PlayerProgressJson::ToFireStore(progress));
}

PlayerProgressData PlayerProgressConverter::ReadJson(const Json& json) {
  return FromFields<PlayerProgressJson>(json).FromFireStore();
}

void LevelObjectConverter::WriteJson(JsonWriter& writer, const LevelObjectData& object) {
  // This order is the saved format: ReadJson takes the values by index, so both must change
  // together.
  writer.WriteArray(object.ObjectId, object.ObjectType, object.Position.x, object.Position.y, object.IdOnMap,
                    object.SortingOrder);
}

LevelObjectData LevelObjectConverter::ReadJson(const Json& json) {
  if (!json.is_array()) return FromFields<LevelObjectData>(json);
  // Extra elements at the end are ignored.
  JsonReader::Expect(json.size() >= 6, "six numbers for a placement");
  LevelObjectData object;
  // WholePart drops a fraction, so 3.7 is read as 3, where the plain int reader would refuse it.
  object.ObjectId = JsonReader::WholePart(json[0]);
  object.ObjectType = JsonReader::WholePart(json[1]);
  JsonReader::Read(json[2], object.Position.x);
  JsonReader::Read(json[3], object.Position.y);
  object.IdOnMap = JsonReader::WholePart(json[4]);
  object.SortingOrder = JsonReader::WholePart(json[5]);
  return object;
}

void LevelObjectRequirementConverter::WriteJson(JsonWriter& writer,
                                                const LevelObjectRequirementData& requirement) {
  writer.WriteArray(requirement.ObjectId, requirement.Number);
}

LevelObjectRequirementData LevelObjectRequirementConverter::ReadJson(const Json& json) {
  if (!json.is_array()) return FromFields<LevelObjectRequirementData>(json);
  JsonReader::Expect(json.size() >= 2, "two numbers for a requirement");
  return {JsonReader::WholePart(json[0]), JsonReader::WholePart(json[1])};
}

}  // namespace magpie
