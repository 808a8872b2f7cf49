// Plays as nobody would: it presses whatever can be pressed, twice and two at a time, leaves fingers on the
// glass, rests a thumb on the title or the list of targets while it plays on, and meddles with the window and
// the device's focus, network, adverts and clock. It prefers the buttons that it has pressed least, and now
// and then plays well, so that it also gets behind the wins. Each deed goes into the log.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "playtest/snapshot.h"
#include "reliability/dice.h"

namespace magpie {

class Monkey {
public:
  explicit Monkey(std::uint64_t seed) : _dice(seed) {}

  // Plays for at least that many frames, gives their number, and lifts its fingers. Throws when it sees
  // dialogs pile up.
  int Play(playtest::Driver& driver, int frames);

  // Whether the game is meant to write this line to the error log, after something that the monkey does.
  static bool IsProvoked(std::string_view errorLine);

  // How often it has pressed each button, as "<screen or dialog>/<button>", played well in each level type,
  // and rested its thumb on the interface.
  const std::map<std::string, int>& Visits() const { return _visits; }

private:
  using Snapshot = playtest::Snapshot;
  enum class Mood { Frantic, Curious, Keen };

  void Act();
  void Do(const std::string& command);
  std::string AnyPoint();
  std::string AimedPoint();
  const Snapshot::Button& ChooseButton();
  std::string NameOf(const Snapshot::Button& button) const;
  void Press(const std::vector<std::string>& points);

  void Tap();
  void TapTwice();
  void TapTwoAtOnce();
  void TapAnywhere();
  void Stroke();
  void MoveStrayFinger();
  void RestThumb();
  void Type();
  void Wait();
  void PlayWell();
  void Meddle();
  void Resize(Vec2 size);
  void MoveClock();
  void TakeSideDoor();

  Dice _dice;
  std::map<std::string, int> _visits;
  std::set<int> _strayFingers;
  bool _isThumbDown = false;
  Mood _mood = Mood::Curious;
  // How far the clock has been moved from the true time, in seconds.
  std::int64_t _clockError = 0;
  // These hold during Play.
  Vec2 _usualSize{0};
  playtest::Driver* _driver = nullptr;
  Snapshot _state;
};

}  // namespace magpie
