// Turns the frame's fingers and wheel into presses, clicks and drags of the interface. It runs before the
// components' updates, so they can ask whether a finger belongs to the interface. Points are screen pixels
// from the bottom left.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/events/pointer_handler.h"

namespace magpie {

class Button;
struct Touch;

class EventSystem {
public:
  // Canvas units that a finger moves along a scroll view before it drags.
  static constexpr float DRAG_THRESHOLD = 24;

  // The interface takes no input while any copy of any block lives.
  using InputBlock = std::shared_ptr<const void>;

  struct PressableButton {
    Button* button = nullptr;
    Vec2 point{0};
  };

  static EventSystem& Current();

  // Presses and drags in progress end without a click. Elements still keep pointers from the scene.
  [[nodiscard]] InputBlock BlockInput() const { return _block; }
  bool IsInputBlocked() const { return _block.use_count() > 1; }

  // Whether this finger, in this frame and also when it has just lifted, came down on the interface or lies
  // over it, or any finger that has just come down lies over it; without a finger, only the latter. A finger
  // that rests on the interface says nothing about the others. It tells what was there before the frame's
  // clicks changed anything.
  bool IsPointerOverInterface(std::optional<int64_t> finger) const;
  // Whether an element stops a pointer at this point now.
  static bool IsOverInterface(Vec2 point);

  // What a finger would press at this point now, or null.
  PressHandler* PressableAt(Vec2 point) const;
  // The buttons that a tap would press now, each with a point that hits it. Slow: for tools and tests.
  std::vector<PressableButton> PressableButtons() const;

  void Update();

private:
  struct Pointer {
    int64_t finger = 0;
    Vec2 start{0};
    Handle<Node> over;
    Handle<PressHandler> pressed;
    Handle<DragHandler> dragged;
    bool isDragging = false;
    bool beganOnInterface = false;
  };

  void Process(const Touch& touch);
  void Begin(Pointer& pointer, const PointerEvent& event);
  void Move(Pointer& pointer, const PointerEvent& event);
  void End(Pointer& pointer, const Touch& touch, const PointerEvent& event);
  void BeginDrag(Pointer& pointer);
  void Enter(Pointer& pointer, const PointerEvent& event) const;
  void DropWhatIsLocked(Pointer& pointer) const;
  void TurnWheel();
  std::optional<Vec2> PointThatPresses(const Button& button) const;
  bool Accepts(const PointerHandler* handler) const;

  InputBlock _block = std::make_shared<char>();
  std::vector<Pointer> _pointers;
  // This frame's fingers that came down on the interface or lie over it.
  std::vector<int64_t> _fingersOverInterface;
  bool _isNewFingerOverInterface = false;
};

}  // namespace magpie
