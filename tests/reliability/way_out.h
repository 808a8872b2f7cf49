// Proves that a player is not stuck, whatever state the game is in: it leads on from there by taps and drags
// alone. Each operation throws std::runtime_error when it cannot.
#pragma once

#include <span>
#include <string_view>

#include "playtest/player.h"

namespace magpie {

class WayOut {
public:
  // Gives the device its network, focus and adverts back. No finger may be down.
  explicit WayOut(playtest::Driver& driver);

  // Leaves the home screen in view, with nothing over it.
  void ReachHome();
  // Plays until the level is won or its time is up, or for that many finds. Where no level is being played,
  // it starts the story's.
  void PlayOn(int mostFinds);

private:
  using Snapshot = playtest::Snapshot;

  // Deals with what stands before the screen, if anything does.
  bool ClearTheWay(const Snapshot& state);
  void PressFirstOf(const Snapshot& state, std::span<const std::string_view> buttons);
  // What finding alone does not show: that the boosters can be used, the fogs have lifted and the time runs.
  void CheckLevel() const;

  playtest::Driver& _driver;
  playtest::Player _player;
};

}  // namespace magpie
