/*
 * Each frame, Update carries every finger through a Pointer record that lives from its Began phase
 * until it lifts. Process raycasts once per touch, notes whether the finger concerns the
 * interface, releases handlers that no longer accept input, and only then goes on to Enter and to
 * Begin, Move or End. A finger can hold a press and a drag handler together until a drag begins
 * and takes the press away. The point queries use the same raycast and the same Accepts test as
 * the touches.
 */
#include "engine/ui/events/event_system.h"

#include <array>

#include "engine/core/app_local.h"
#include "engine/core/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/root_canvas.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/widgets/button.h"

namespace magpie {
namespace {

// The nearest enabled T on the element or above it.
template <class T>
T* HandlerOf(const Node* element) {
  // Nodes without a rectangle are passed over and do not end the climb. A null element gives null.
  for (const Node* node = element; node; node = node->Parent()) {
    const RectTransform* rect = RectTransform::OfOrNull(*node);
    if (T* handler = rect ? rect->GetPart<T>() : nullptr) return handler;
  }
  return nullptr;
}

// The handle is empty before the caller notifies the handler, so no later step can end the same
// hold twice.
template <class T>
T* Take(Handle<T>& handle) {
  return std::exchange(handle, nullptr).Get();
}

}  // namespace

EventSystem& EventSystem::Current() {
  return AppLocal<EventSystem>();
}

bool EventSystem::IsPointerOverInterface(std::optional<int64_t> finger) const {
  return _isNewFingerOverInterface ||
         (finger && std::ranges::find(_fingersOverInterface, *finger) != _fingersOverInterface.end());
}

bool EventSystem::IsOverInterface(Vec2 point) {
  return GraphicRaycaster::Raycast(point) != nullptr;
}

// The nearest handler alone decides: if it does not accept input the result is null, even when one
// further up would.
PressHandler* EventSystem::PressableAt(Vec2 point) const {
  auto* handler = HandlerOf<PressHandler>(GraphicRaycaster::Raycast(point));
  return Accepts(handler) ? handler : nullptr;
}

std::vector<EventSystem::PressableButton> EventSystem::PressableButtons() const {
  std::vector<PressableButton> pressable;
  for (const auto& root : Scene::Current().Roots()) {
    for (Button* button : root->GetComponentsInChildren<Button>()) {
      if (const std::optional<Vec2> point = PointThatPresses(*button)) pressable.push_back({button, *point});
    }
  }
  return pressable;
}

std::optional<Vec2> EventSystem::PointThatPresses(const Button& button) const {
  // The middle first; the others find a button that is partly covered.
  constexpr std::array SHARES{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
  if (!Accepts(&button)) return std::nullopt;
  const CanvasState state = CanvasState::Of(button.GetNode(), CanvasState::Purpose::HitTest);
  const Rect visible = state.VisiblePart(GraphicRaycaster::HitArea(button.GetRect(), state));
  if (visible.IsEmpty()) return std::nullopt;
  for (const float y : SHARES) {
    for (const float x : SHARES) {
      // A visible part from x = 100 to 300 is tried at 200, 160, 240, 120 and 280, first along its
      // middle row. The pixel is rounded before the test, so the point returned is the very one
      // that hit.
      const Vec2 exact = visible.min + visible.Size() * Vec2(x, y);
      const Vec2 pixel{std::round(exact.x), std::round(exact.y)};
      if (PressableAt(pixel) == &button) return pixel;
    }
  }
  return std::nullopt;
}

void EventSystem::Update() {
  _fingersOverInterface.clear();
  _isNewFingerOverInterface = false;
  for (const Touch& touch : Input::Current().Touches()) Process(touch);
  TurnWheel();
}

void EventSystem::Process(const Touch& touch) {
  const PointerEvent event{touch.finger, touch.position, touch.delta,
                           GraphicRaycaster::Raycast(touch.position)};
  if (touch.phase == TouchPhase::Began) {
    _pointers.push_back(
        {.finger = touch.finger, .start = touch.position, .beganOnInterface = !!event.target});
  }
  // A finger whose Began phase was not processed has no record, and is ignored until it comes down
  // again.
  const auto pointer = std::ranges::find(_pointers, touch.finger, &Pointer::finger);
  if (pointer == _pointers.end()) return;
  // Where the finger began counts for its whole stroke, so one that slides off the interface still
  // belongs to it.
  if (pointer->beganOnInterface || event.target) _fingersOverInterface.push_back(touch.finger);
  _isNewFingerOverInterface |= touch.phase == TouchPhase::Began && event.target;

  // This comes before the phase steps, so that a handler locked since the last frame is released
  // and not clicked.
  DropWhatIsLocked(*pointer);
  Enter(*pointer, event);
  if (touch.phase == TouchPhase::Began) {
    Begin(*pointer, event);
  } else if (touch.IsDown()) {
    Move(*pointer, event);
  } else {
    End(*pointer, touch, event);
    _pointers.erase(pointer);
  }
}

void EventSystem::Begin(Pointer& pointer, const PointerEvent& event) {
  // A handler that another finger holds is not free, and the search does not go on to one above
  // it.
  const auto isFree = [this](auto* handler, auto Pointer::* hold) {
    return Accepts(handler) && std::ranges::none_of(_pointers, [&](const Pointer& other) {
             return (other.*hold).Get() == handler;
           });
  };
  if (auto* view = HandlerOf<DragHandler>(event.target); isFree(view, &Pointer::dragged)) {
    pointer.dragged = view;
    // If the view does not start at once, it stays held beside the press, and Move decides later
    // which of them gets the finger.
    if (view->OnTouch()) {
      BeginDrag(pointer);
      return;
    }
  }
  if (auto* handler = HandlerOf<PressHandler>(event.target); isFree(handler, &Pointer::pressed)) {
    pointer.pressed = handler;
    handler->OnPointerDown(event);
  }
}

void EventSystem::Move(Pointer& pointer, const PointerEvent& event) {
  if (pointer.dragged && !pointer.isDragging) {
    // The distance is measured from where the finger came down, so slow movement adds up, and only
    // along the view's axis. At two pixels to a canvas unit, 40 pixels are 20 units and too few,
    // while 48 reach the threshold of 24.
    const Vec2 way = RootCanvas::ToScreen().Inverse().Vector(event.position - pointer.start);
    if (std::abs(Along(way, pointer.dragged->DragAxis())) >= DRAG_THRESHOLD) BeginDrag(pointer);
  }
  // The handle is tested again because OnBeginDrag may have destroyed the view.
  if (pointer.dragged && pointer.isDragging) pointer.dragged->OnDrag(event);
  if (PressHandler* pressed = pointer.pressed.Get()) {
    pressed->OnPointerOver(HandlerOf<PressHandler>(event.target) == pressed);
  }
}

void EventSystem::End(Pointer& pointer, const Touch& touch, const PointerEvent& event) {
  // A quick flick makes its last move in the frame in which it lifts.
  if (touch.delta != Vec2(0)) Move(pointer, event);
  if (pointer.dragged && pointer.isDragging) pointer.dragged->OnEndDrag();
  // A drag has already emptied this handle, so a dragged finger cannot click.
  if (PressHandler* pressed = pointer.pressed.Get()) {
    pressed->OnPointerUp();
    const bool isOver = HandlerOf<PressHandler>(event.target) == pressed;
    // A touch that finishes in any phase but Ended releases the handler without a click.
    if (isOver && touch.phase == TouchPhase::Ended) pressed->OnPointerClick();
  }
}

void EventSystem::BeginDrag(Pointer& pointer) {
  if (PressHandler* pressed = Take(pointer.pressed)) pressed->OnPointerUp();
  pointer.isDragging = true;
  pointer.dragged->OnBeginDrag();
}

void EventSystem::Enter(Pointer& pointer, const PointerEvent& event) const {
  // Elements are compared, not handlers, so sliding between two children of one button enters it
  // again. The new element is stored even if its handler is locked, so unlocking it under a
  // resting finger sends no enter.
  if (std::exchange(pointer.over, event.target).Get() == event.target) return;
  auto* handler = HandlerOf<PressHandler>(event.target);
  if (Accepts(handler)) handler->OnPointerEnter(event);
}

void EventSystem::DropWhatIsLocked(Pointer& pointer) const {
  // While input is blocked Accepts is false for every handler, so a block ends a finger's holds
  // here when its next touch is processed.
  if (pointer.pressed && !Accepts(pointer.pressed.Get())) Take(pointer.pressed)->OnPointerUp();
  if (pointer.dragged && !Accepts(pointer.dragged.Get())) Take(pointer.dragged)->OnEndDrag();
}

void EventSystem::TurnWheel() {
  const Input& input = Input::Current();
  if (input.Wheel() == 0) return;
  const Node* target = GraphicRaycaster::Raycast(input.WheelPosition());
  if (auto* view = HandlerOf<DragHandler>(target); Accepts(view)) view->OnWheel(input.Wheel());
}

// Null counts as not accepting, so callers can pass in the result of a lookup unchecked.
bool EventSystem::Accepts(const PointerHandler* handler) const {
  return handler && !IsInputBlocked() && handler->IsInteractable();
}

}  // namespace magpie
