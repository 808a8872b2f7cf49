// What the player's fingers, mouse and keys do in this frame. The device queues changes at any time, and
// the next frame sees them. Positions are screen pixels from the bottom left. The mouse is a finger.
#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace magpie {

// A finger is seen for at least one frame as Began and for exactly one as Ended or Cancelled. Cancelled
// means that the device took it away, which is never a tap.
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int64_t finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  // Since the frame before.
  Vec2 delta{0};

  bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

enum class Key { Left, Right, Up, Down, ZoomIn, ZoomOut, Backspace, Enter, MiddleMouse, Count };

class Input {
public:
  static Input& Current();

  // In the order in which the fingers came down.
  std::span<const Touch> Touches() const { return _touches; }
  // Notches, positive away from the player, and where the pointer was.
  float Wheel() const { return _frame.wheel; }
  Vec2 WheelPosition() const { return _frame.wheelPosition; }
  // UTF-8.
  std::string_view TypedText() const { return _frame.text; }
  bool IsHeld(Key key) const { return _held[static_cast<size_t>(key)]; }
  bool WasPressed(Key key) const { return _frame.pressed[static_cast<size_t>(key)]; }

  // The device's side. Changes that make no sense, such as lifting a finger that is not down, are dropped.
  void QueueDown(int64_t finger, Vec2 position);
  void QueueMove(int64_t finger, Vec2 position);
  void QueueUp(int64_t finger);
  void QueueCancel(int64_t finger);
  void QueueWheel(Vec2 position, float notches);
  void QueueText(std::string_view text);
  void QueueKey(Key key, bool isDown);

  void BeginFrame();

private:
  using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

  struct Impulses {
    float wheel = 0;
    Vec2 wheelPosition{0};
    std::string text;
    Keys pressed;
  };

  // False when the change has to wait for the next frame.
  bool Apply(const Touch& change);

  std::vector<Touch> _touches;
  std::vector<Touch> _changes;
  Impulses _frame;
  Impulses _queued;
  Keys _held;
};

}  // namespace magpie
