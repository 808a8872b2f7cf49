/*
 * Gathers the device's changes and turns them into one steady picture a frame. Touch changes wait
 * in `_changes`, where `BeginFrame` applies them in order until one has to wait; wheel, text and
 * key presses collect in `_queued` and are swapped in whole. `_held` alone follows the device at
 * once.
 */
#include "engine/core/input.h"

#include <algorithm>
#include <utility>

#include "engine/core/app_local.h"

namespace magpie {

Input& Input::Current() {
  return AppLocal<Input>();
}

void Input::QueueDown(int64_t finger, Vec2 position) {
  _changes.push_back({finger, TouchPhase::Began, position});
}

void Input::QueueMove(int64_t finger, Vec2 position) {
  _changes.push_back({finger, TouchPhase::Moved, position});
}

void Input::QueueUp(int64_t finger) {
  _changes.push_back({finger, TouchPhase::Ended});
}

void Input::QueueCancel(int64_t finger) {
  _changes.push_back({finger, TouchPhase::Cancelled});
}

void Input::QueueWheel(Vec2 position, float notches) {
  _queued.wheel += notches;
  _queued.wheelPosition = position;
}

void Input::QueueText(std::string_view text) {
  _queued.text += text;
}

void Input::QueueKey(Key key, bool isDown) {
  _held[static_cast<size_t>(key)] = isDown;
  // A key that goes down and up between two frames still counts as pressed, though not as held.
  if (isDown) _queued.pressed.set(static_cast<size_t>(key));
}

void Input::BeginFrame() {
  _frame = std::exchange(_queued, {});

  // Comes before the changes, so that a finger lifted in the last frame can come down again in
  // this one.
  std::erase_if(_touches, [](const Touch& touch) { return !touch.IsDown(); });
  for (Touch& touch : _touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  auto change = _changes.begin();
  while (change != _changes.end() && Apply(*change)) ++change;
  // Changes behind a waiting one stay queued too, whichever finger they belong to, which keeps
  // their order.
  _changes.erase(_changes.begin(), change);
}

bool Input::Apply(const Touch& change) {
  const auto touch = std::ranges::find(_touches, change.finger, &Touch::finger);
  if (touch == _touches.end()) {
    if (change.phase == TouchPhase::Began) _touches.push_back(change);
    return true;
  }
  // However quick a tap was, a frame sees where it began and a later one that it ended.
  if (touch->phase == TouchPhase::Began || !touch->IsDown()) return false;
  if (change.phase == TouchPhase::Began) return true;

  touch->phase = change.phase;
  if (change.phase == TouchPhase::Moved) {
    // Several moves add up: from 10 to 13 to 15 in one frame gives 5.
    touch->delta += change.position - touch->position;
    touch->position = change.position;
  }
  return true;
}

}  // namespace magpie
