/*
 * Builds named states from the "state" children of an XML root, each with its tracks, and turns
 * time played into a position within a state. States are looked up by name, and the first of two
 * with the same name wins.
 */
#include "engine/scene/animation/animation_set.h"

#include "engine/assets/xml_element.h"

namespace magpie {

AnimationState::AnimationState(const XmlElement& element)
    : name(element.attributes.GetString("name")), isLooping(element.attributes.GetBool("loop")) {
  for (const XmlElement& child : element.children) {
    duration = std::max(duration, tracks.emplace_back(child.attributes).Duration());
  }
  // A given duration replaces the longest track's, even when it is shorter.
  duration = element.attributes.GetFloat("duration", duration);
}

// A looping state of 3 seconds stands at 1.5 after 7.5. Without a loop the position runs on past
// the end, where tracks hold their last value. The check for a positive duration keeps fmod from
// dividing by zero.
float AnimationState::Position(double elapsed) const {
  return static_cast<float>(isLooping && duration > 0 ? std::fmod(elapsed, duration) : elapsed);
}

std::shared_ptr<Asset> AnimationSet::Decode(const AssetFile& file) {
  return std::make_shared<AnimationSet>(XmlElement::Parse(file.bytes));
}

AnimationSet::AnimationSet(const XmlElement& root) {
  for (const XmlElement& child : root.children) {
    if (child.name == "state") _states.emplace_back(child);
  }
}

// The reference points into this set, so whoever keeps it must keep the set alive too.
const AnimationState& AnimationSet::State(std::string_view name) const {
  const auto found = std::ranges::find(_states, name, &AnimationState::name);
  if (found == _states.end()) throw std::runtime_error("Unknown animation state " + std::string(name));
  return *found;
}

}  // namespace magpie
