// Turns the fingers on the scene into taps, drags and pinches. A finger that comes down on the interface is
// none of its business. Points are screen pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace magpie {

struct Touch;

class TouchInputController final : public Component {
public:
  // The position, whether it repeats a tap just made at the same spot, whether it was held for long, and the
  // finger that made it.
  Event<Vec2, bool, bool, int64_t> OnInputClick;
  Event<> OnFingerDown;

  // Where the finger came down, or where it was when the other finger of a pinch lifted.
  Event<Vec2> OnDragStart;
  // Every frame: that start, where the finger is, and how far it had gone before it counted as a drag.
  Event<Vec2, Vec2, Vec2> OnDragUpdate;
  // The finger's speed in pixels a second.
  Event<Vec2> OnDragStop;

  // The point between the fingers, and their distance.
  Event<Vec2, float> OnPinchStart;
  Event<Vec2, float> OnPinchUpdate;
  Event<> OnPinchStop;

private:
  enum class Gesture { None, Drag, Pinch };

  struct Finger {
    int64_t id = 0;
    Vec2 start{0};
    Vec2 position{0};
    // Pixels a second, smoothed over the last few frames.
    Vec2 speed{0};
    int64_t downFrame = 0;
    // It has been part of a gesture, so lifting it is no tap.
    bool hasMoved = false;
  };

  struct Tap {
    Vec2 position{0};
    int64_t frame = 0;
  };

  void Update() override;
  void Follow(const Touch& touch);
  void Lift(const Finger& finger, bool isCancelled);
  void Click(const Finger& finger);
  void StartGesture();
  void UpdateGesture();
  void StopGesture(Vec2 speed);

  // The first one drags, and the first two pinch.
  std::vector<Finger> _fingers;
  Gesture _gesture = Gesture::None;
  Vec2 _correctionOffset{0};
  std::optional<Tap> _lastTap;
};

}  // namespace magpie
