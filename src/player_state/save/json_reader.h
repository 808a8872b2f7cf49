// Reads values from their saved form, trusting nothing: a value of the wrong type, or a number that does not
// fit, throws std::exception. Null stands for an empty list or map, and leaves an inner object as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "player_state/save/json_converters.h"
#include "player_state/save/saved_fields.h"

namespace magpie {

class JsonReader {
public:
  using Json = nlohmann::ordered_json;

  // Also refuses null, and nesting far deeper than any record's.
  static Json Parse(std::string_view text);

  static void Read(const Json& json, int& value);
  static void Read(const Json& json, bool& value);
  static void Read(const Json& json, float& value);
  static void Read(const Json& json, double& value);
  static void Read(const Json& json, std::optional<std::string>& value);
  static void Read(const Json& json, DateTime& value);
  static void Read(const Json& json, Vec2& value);
  static void Read(const Json& json, OrderedMap<int, int>& map);

  template <class Element>
  static void Read(const Json& json, std::vector<Element>& list) {
    Expect(json.is_array() || json.is_null(), "a list");
    list.clear();
    for (const Json& element : json) {
      Expect(!element.is_null(), "an element");
      Read(element, list.emplace_back());
    }
  }

  template <class Object>
  static void Read(const Json& json, Object& object) {
    if constexpr (HasConverter<Object>) {
      object = ConverterOf<Object>::ReadJson(json);
    } else {
      ReadFields(json, object);
    }
  }

  // These three are for the converters.
  template <class Object>
  static void ReadFields(const Json& json, Object& object) {
    Expect(json.is_object() || json.is_null(), "an object");
    std::apply([&](auto... field) { (ReadProperty(json, field.name, object.*field.member), ...); },
               SavedFields<Object>::LIST);
  }

  // The number without its fraction.
  static int WholePart(const Json& json);
  static void Expect(bool isThere, std::string_view what);

private:
  template <class Value>
  static void ReadProperty(const Json& json, std::string_view name, Value& value) {
    if (const auto property = json.find(std::string(name)); property != json.end()) {
      Read(*property, value);
    }
  }
};

}  // namespace magpie
