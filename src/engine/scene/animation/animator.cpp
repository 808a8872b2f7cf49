/*
 * Drives node and component properties from keyframes. Play resolves the tracks' targets once, and
 * each Update then advances the time and writes the tracks' values over whatever the properties
 * held. Tracks and targets are matched by index, so the two lists must stay in step.
 */
#include "engine/scene/animation/animator.h"

#include "engine/assets/attributes.h"
#include "engine/core/frame_time.h"
#include "engine/scene/animation/animation_set.h"

namespace magpie {
namespace {

void SetProperty(Node& node, std::string_view property, float value) {
  // Components come before the node's own properties, and the first to accept the value ends the
  // search. A component that accepts "x" therefore keeps the node from moving.
  for (const auto& component : node.Components()) {
    if (component->Animate(property, value)) return;
  }
  if (property == "x") {
    node.SetLocalPosition({value, node.LocalPosition().y});
  } else if (property == "y") {
    node.SetLocalPosition({node.LocalPosition().x, value});
  } else if (property == "rotation") {
    node.SetLocalRotation(value);
  } else if (property == "scale") {
    node.SetLocalScale(value);
  } else if (property == "scaleX") {
    node.SetLocalScale({value, node.LocalScale().y});
  } else if (property == "scaleY") {
    node.SetLocalScale({node.LocalScale().x, value});
  } else {
    throw std::runtime_error("The node " + node.Name() + " cannot animate " + std::string(property));
  }
}

}  // namespace

void Animator::Play(std::string_view state) {
  // Cleared before anything that can throw. After an unknown state or target, Update finds no
  // state and does nothing, rather than pairing the old tracks with a half-filled target list.
  _state = nullptr;
  _targets.clear();
  const AnimationState& next = _animations->State(state);
  for (const Track& track : next.tracks) {
    _targets.emplace_back(track.Target().empty() ? &GetNode() : Find(track.Target()));
  }
  // Set only once every track has its target. The state belongs to _animations, which keeps it
  // alive.
  _state = &next;
  _elapsed = 0;
  Apply();
}

void Animator::Configure(const Attributes& attributes) {
  _animations = attributes.GetAsset<AnimationSet>("animation");
  if (!_animations) attributes.Reject("animation");
  _firstState = attributes.GetString("play");
}

void Animator::OnEnable() {
  if (!_firstState.empty()) Play(_firstState);
}

void Animator::Update() {
  // A state that doesn't loop is still applied in the update that crosses its duration, and rests
  // from the next one on.
  if (!_state || (!_state->isLooping && _elapsed >= _state->duration)) return;
  _elapsed += FrameTime::Delta();
  Apply();
}

void Animator::Apply() const {
  const float position = _state->Position(_elapsed);
  for (size_t i = 0; i < _targets.size(); ++i) {
    const Track& track = _state->tracks[i];
    // A target that no longer exists is skipped, and the other tracks play on.
    if (Node* node = _targets[i].Get()) SetProperty(*node, track.Property(), track.ValueAt(position));
  }
}

}  // namespace magpie
