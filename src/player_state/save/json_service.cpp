/*
 * Turns saved types into JSON text and back by way of JsonWriter and JsonReader. The two templates
 * are defined here rather than in a header, so other source files can use them only for the types
 * instantiated at the end.
 */
#include "player_state/save/json_service.h"

#include "player_state/save/json_reader.h"
#include "player_state/save/json_writer.h"

namespace magpie {

template <class T>
std::string JsonService::Serialize(const T& value) const {
  JsonWriter writer;
  writer.Write(value);
  return writer.TakeText();
}

template <class T>
T JsonService::Deserialize(std::string_view value) const {
  // T needs a default constructor, and its defaults stand for fields the text lacks. An exception
  // from parsing or reading passes to the caller, so no half-read value is returned.
  T result;
  JsonReader::Read(JsonReader::Parse(value), result);
  return result;
}

// A new saved type needs a line in both lists, or its callers will not link.
template std::string JsonService::Serialize(const PlayerLevelData&) const;
template std::string JsonService::Serialize(const PlayerResourceData&) const;
template std::string JsonService::Serialize(const PlayerSettingData&) const;
template std::string JsonService::Serialize(const PlayerTrackingData&) const;
template std::string JsonService::Serialize(const PlayerPurchaseData&) const;
template std::string JsonService::Serialize(const PlayerProgressData&) const;
template std::string JsonService::Serialize(const LevelObjectData&) const;
template std::string JsonService::Serialize(const LevelObjectRequirementData&) const;
template std::string JsonService::Serialize(const Resource&) const;

// T appears only in the return type, so callers must name it, as in Deserialize<Resource>(text).
template PlayerLevelData JsonService::Deserialize(std::string_view) const;
template PlayerResourceData JsonService::Deserialize(std::string_view) const;
template PlayerSettingData JsonService::Deserialize(std::string_view) const;
template PlayerTrackingData JsonService::Deserialize(std::string_view) const;
template PlayerPurchaseData JsonService::Deserialize(std::string_view) const;
template PlayerProgressData JsonService::Deserialize(std::string_view) const;
template LevelObjectData JsonService::Deserialize(std::string_view) const;
template LevelObjectRequirementData JsonService::Deserialize(std::string_view) const;
template Resource JsonService::Deserialize(std::string_view) const;

}  // namespace magpie
