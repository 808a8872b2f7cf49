// Plays the states of an AnimationSet on the nodes below it: `<Animator animation="key" play="idle"/>`.
//
// A track's target is a node's name, or the animator's own node when absent. Its property is offered to that
// node's components (Component::Animate, for example alpha), and is else x, y, rotation, scale, scaleX or
// scaleY. A disabled animator stands still; the state named by `play` starts anew each time it is enabled.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace magpie {

class AnimationSet;
struct AnimationState;

class Animator : public Component {
public:
  // From the state's start, which shows at once. Throws std::runtime_error for an unknown state or target.
  void Play(std::string_view state);

private:
  void Configure(const Attributes& attributes) override;
  void OnEnable() override;
  void Update() override;
  void Apply() const;

  std::shared_ptr<AnimationSet> _animations;
  std::string _firstState;
  const AnimationState* _state = nullptr;
  std::vector<Handle<Node>> _targets;
  double _elapsed = 0;
};

}  // namespace magpie
