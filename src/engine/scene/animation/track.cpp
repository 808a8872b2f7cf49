/*
 * Reads keyframes from a flat list of time and value pairs, and finds the value at a time by
 * easing between the two keys around it.
 */
#include "engine/scene/animation/track.h"

#include "engine/assets/attributes.h"

namespace magpie {

Track::Track(const Attributes& attributes)
    : _target(attributes.GetString("target")),
      _property(attributes.GetString("property")),
      _ease(ParseEase(attributes.GetString("ease", "InOutSine"))) {
  const std::vector<float> numbers = attributes.GetFloats("keys");
  if (numbers.empty() || numbers.size() % 2 != 0) attributes.Reject("keys");
  for (size_t i = 0; i < numbers.size(); i += 2) {
    // Equal times are rejected too, which keeps the divisor in ValueAt above zero.
    if (!_keys.empty() && numbers[i] <= _keys.back().time) attributes.Reject("keys");
    _keys.push_back({numbers[i], numbers[i + 1]});
  }
}

float Track::ValueAt(float time) const {
  // Finds the first key after the time. With keys "0 -700  0.5 0", a time of 0.25 lies halfway, so
  // the eased 0.5 blends -700 with 0.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == _keys.end()) return last.value;
  return Lerp(last.value, next->value, ApplyEase(_ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace magpie
