// One number over time, as keyframes of seconds and value:
//
//   <track target="left" property="x" keys="0 -700  0.5 0" ease="OutQuad"/>
//
// The ease (InOutSine unless given) shapes each step. Before the first key and after the last the value
// holds.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ease.h"

namespace magpie {

class Attributes;

class Track {
public:
  // Throws std::runtime_error unless there are keys, and their times rise.
  explicit Track(const Attributes& attributes);

  const std::string& Target() const { return _target; }
  const std::string& Property() const { return _property; }
  float Duration() const { return _keys.back().time; }
  float ValueAt(float time) const;

private:
  struct Key {
    float time;
    float value;
  };

  std::string _target;
  std::string _property;
  std::vector<Key> _keys;
  Ease _ease;
};

}  // namespace magpie
