// Named keyframed states for an Animator:
//
//   <animation>
//     <state name="idle" loop="true" duration="3"> <track .../> </state>
//
// A state lasts as long as its longest track unless it says otherwise.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/animation/track.h"

namespace magpie {

struct XmlElement;

struct AnimationState {
  explicit AnimationState(const XmlElement& element);

  // Where the state stands after playing for that long.
  float Position(double elapsed) const;

  std::string name;
  std::vector<Track> tracks;
  float duration = 0;
  bool isLooping = false;
};

class AnimationSet : public Asset {
public:
  static std::shared_ptr<Asset> Decode(const AssetFile& file);

  explicit AnimationSet(const XmlElement& root);

  // Throws std::runtime_error for an unknown name.
  const AnimationState& State(std::string_view name) const;

private:
  std::vector<AnimationState> _states;
};

}  // namespace magpie
