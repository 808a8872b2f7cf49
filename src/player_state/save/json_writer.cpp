/*
 * Builds the JSON by appending to one string, whose last character is all that tells whether a
 * comma is due.
 */
#include "player_state/save/json_writer.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/local_time.h"

namespace magpie {
namespace {

// Formatting in the value's own type keeps 0.1f as 0.1. A 5 comes out as "5" and becomes "5.0";
// "1e+20" stays as it is.
template <class Real>
std::string RealText(Real value) {
  std::string text = fmt::format("{}", std::isfinite(value) ? value : 0);
  if (text.find_first_of(".e") == std::string::npos) {
    text += ".0";
  }
  return text;
}

}  // namespace

void JsonWriter::Write(int value) {
  _text += std::to_string(value);
}

void JsonWriter::Write(bool value) {
  _text += value ? "true" : "false";
}

void JsonWriter::Write(float value) {
  _text += RealText(value);
}

void JsonWriter::Write(double value) {
  _text += RealText(value);
}

void JsonWriter::Write(const std::optional<std::string>& value) {
  using nlohmann::json;
  // Invalid UTF-8 is replaced here, since dump would throw on it by default.
  _text += value ? json(*value).dump(-1, ' ', false, json::error_handler_t::replace) : "null";
}

void JsonWriter::Write(DateTime value) {
  _text += '"' + LocalTime::Format(value) + '"';
}

void JsonWriter::Write(const OrderedMap<int, int>& map) {
  _text += '{';
  for (const auto& [key, value] : map) {
    WriteProperty(std::to_string(key), value);
  }
  _text += '}';
}

void JsonWriter::Separate() {
  // A string ends in its closing quote, so a bracket inside it is never mistaken for an opening.
  if (!_text.ends_with('[') && !_text.ends_with('{')) {
    _text += ',';
  }
}

}  // namespace magpie
