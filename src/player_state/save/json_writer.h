// Writes values in the saved form. It is not the JSON library's writer because that one widens a float to a
// double, and so writes 0.1 as 0.10000000149011612.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "player_state/save/json_converters.h"
#include "player_state/save/saved_fields.h"

namespace magpie {

class JsonWriter {
public:
  std::string TakeText() { return std::move(_text); }

  void Write(int value);
  void Write(bool value);
  // The shortest text that reads back the same, always with a point or an exponent. JSON has no form for
  // what is not finite: that is written as 0.0, so that the record stays readable.
  void Write(float value);
  void Write(double value);
  void Write(const std::optional<std::string>& value);
  void Write(DateTime value);
  void Write(const OrderedMap<int, int>& map);

  template <class Element>
  void Write(const std::vector<Element>& list) {
    _text += '[';
    for (const Element& element : list) {
      WriteElement(element);
    }
    _text += ']';
  }

  template <class... Value>
  void WriteArray(Value... values) {
    _text += '[';
    (WriteElement(values), ...);
    _text += ']';
  }

  template <HasConverter Object>
  void Write(const Object& object) {
    ConverterOf<Object>::WriteJson(*this, object);
  }

  template <class Object>
  void Write(const Object& object) {
    _text += '{';
    std::apply([&](auto... field) { (WriteProperty(field.name, object.*field.member), ...); },
               SavedFields<Object>::LIST);
    _text += '}';
  }

private:
  template <class Value>
  void WriteElement(const Value& value) {
    Separate();
    Write(value);
  }

  template <class Value>
  void WriteProperty(std::string_view name, const Value& value) {
    Separate();
    _text.append("\"").append(name).append("\":");
    Write(value);
  }

  // Writes the comma, unless an array or an object has just been opened.
  void Separate();

  std::string _text;
};

}  // namespace magpie
