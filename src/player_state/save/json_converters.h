// The types whose saved form is not simply the list of their fields. JsonWriter and JsonReader hand each to
// its converter. Reading throws std::exception for a value that has neither form.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "player_state/levels/player_level_data.h"

namespace magpie {

class JsonWriter;

// By way of PlayerLevelJson.
struct PlayerLevelConverter {
  static void WriteJson(JsonWriter& writer, const PlayerLevelData& record);
  static PlayerLevelData ReadJson(const nlohmann::ordered_json& json);
};

// By way of PlayerProgressJson.
struct PlayerProgressConverter {
  static void WriteJson(JsonWriter& writer, const PlayerProgressData& progress);
  static PlayerProgressData ReadJson(const nlohmann::ordered_json& json);
};

// [ObjectId, ObjectType, x, y, IdOnMap, SortingOrder]; older saves hold an object.
struct LevelObjectConverter {
  static void WriteJson(JsonWriter& writer, const LevelObjectData& object);
  static LevelObjectData ReadJson(const nlohmann::ordered_json& json);
};

// [ObjectId, Number]; older saves hold an object.
struct LevelObjectRequirementConverter {
  static void WriteJson(JsonWriter& writer, const LevelObjectRequirementData& requirement);
  static LevelObjectRequirementData ReadJson(const nlohmann::ordered_json& json);
};

template <class T>
struct ConverterOf {};
template <>
struct ConverterOf<PlayerLevelData> : PlayerLevelConverter {};
template <>
struct ConverterOf<PlayerProgressData> : PlayerProgressConverter {};
template <>
struct ConverterOf<LevelObjectData> : LevelObjectConverter {};
template <>
struct ConverterOf<LevelObjectRequirementData> : LevelObjectRequirementConverter {};

template <class T>
concept HasConverter = requires { &ConverterOf<T>::ReadJson; };

}  // namespace magpie
