/*
 * Checks each JSON value before storing it, and every refusal goes through Expect, which throws.
 * Parse turns the text into a tree, and the Read overloads then take values out of it, with the
 * containers calling the overload for their elements. A failure can leave the target partly
 * filled, so callers should drop it.
 */
#include "player_state/save/json_reader.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/local_time.h"
#include "engine/core/try_parse.h"

namespace magpie {
namespace {

// The deepest record has six levels. Copying a JSON value recurses, so a text must not choose its own depth.
constexpr int MAX_DEPTH = 64;

template <class Number>
bool Fits(double value) {
  // A value that is not a number fails both comparisons and so does not fit.
  return value >= std::numeric_limits<Number>::lowest() && value <= std::numeric_limits<Number>::max();
}

}  // namespace

void JsonReader::Expect(bool isThere, std::string_view what) {
  if (!isThere) {
    throw std::runtime_error("expected " + std::string(what));
  }
}

JsonReader::Json JsonReader::Parse(std::string_view text) {
  // Runs during parsing, so text nested too deeply is refused before its whole tree is built.
  Json json = Json::parse(text, [](int depth, Json::parse_event_t /*event*/, Json& /*parsed*/) {
    Expect(depth <= MAX_DEPTH, "less nesting");
    return true;
  });
  Expect(!json.is_null(), "a value");
  return json;
}

int JsonReader::WholePart(const Json& json) {
  double value = 0;
  Read(json, value);
  // The range is tested before the cast, which is undefined for a value outside int. Truncating
  // first lets 2147483647.5 through as 2147483647.
  Expect(Fits<int>(std::trunc(value)), "a number of 32 bits");
  return static_cast<int>(value);
}

void JsonReader::Read(const Json& json, int& value) {
  value = WholePart(json);
  // 3.0 is accepted, but 3.5 was cut to 3 and no longer matches, so it is refused.
  Expect(json.get<double>() == value, "a whole number");
}

void JsonReader::Read(const Json& json, bool& value) {
  Expect(json.is_boolean(), "true or false");
  value = json.get<bool>();
}

void JsonReader::Read(const Json& json, float& value) {
  double wide = 0;
  Read(json, wide);
  value = static_cast<float>(wide);
  // A double too large for a float, such as 1e300, becomes infinite and is refused here.
  Expect(std::isfinite(value), "a number of single precision");
}

void JsonReader::Read(const Json& json, double& value) {
  Expect(json.is_number(), "a number");
  value = json.get<double>();
}

void JsonReader::Read(const Json& json, std::optional<std::string>& value) {
  Expect(json.is_string() || json.is_null(), "a text");
  value = json.is_null() ? std::nullopt : std::optional(json.get<std::string>());
}

void JsonReader::Read(const Json& json, DateTime& value) {
  const std::optional<DateTime> time =
      json.is_string() ? LocalTime::Parse(json.get<std::string>()) : std::nullopt;
  Expect(time.has_value(), "a date and time");
  value = *time;
}

void JsonReader::Read(const Json& json, Vec2& value) {
  Expect(json.is_array() && json.size() >= 2, "a position");
  Read(json[0], value.x);
  Read(json[1], value.y);
}

void JsonReader::Read(const Json& json, OrderedMap<int, int>& map) {
  Expect(json.is_object() || json.is_null(), "a map");
  // Old entries are dropped first, so the result holds only what was saved. JSON keys are texts,
  // so {"5": 2} becomes key 5 with value 2.
  map.clear();
  for (const auto& entry : json.items()) {
    const std::optional<int> key = TryParse<int>(entry.key());
    Expect(key.has_value(), "a whole number as a key");
    Read(entry.value(), map[*key]);
  }
}

}  // namespace magpie
