// A bot that plays a level as a person does, by drags and taps alone. It follows the tutorial, answers the
// dialogs that only stand in the way of play, and closes adverts.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "playtest/snapshot.h"

namespace magpie::playtest {

class Driver;

class Player {
public:
  explicit Player(Driver& driver) : _driver(driver) {}

  // Does the one thing that a player would do next, which may be to wait a little.
  void Act();
  // Acts until the condition holds. Throws std::runtime_error when a minute of play finds nothing.
  void PlayUntil(const std::function<bool(const Snapshot&)>& condition);
  // Finds that many more targets of the level being played or loaded.
  void Find(int count);
  // Plays until a win dialog is on top.
  void Win();

  // Drags until that target is clear of the interface, and gives its screen point; nothing when it cannot be
  // had.
  std::optional<Vec2> BringIntoView(int idOnMap);

private:
  bool Press(const Snapshot& state, std::string_view button);
  bool FollowTutorial(const Snapshot& state);
  bool TapNextTarget(const Snapshot& state);

  Driver& _driver;
  // In a match level, the first of a pair.
  int _lastTapped = 0;
};

}  // namespace magpie::playtest
