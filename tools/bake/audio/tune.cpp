/*
 * Turns the notation into a flat list of notes with absolute start times. Read walks the words,
 * calls itself for a phrase and leaves the rest to ReadChord, which appends notes and moves
 * `_length` on. `_length` is thus both the position of the next chord and, at the end, the length
 * of the tune.
 */
#include "bake/audio/tune.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/pipeline/words.h"

namespace magpie::bake {
namespace {

constexpr double BEAT_TOLERANCE = 0.001;

// "C4" is 0, "F#4" is 6 and "Bb3" is -2.
int ReadPitch(std::string_view name) {
  // The index is the semitone within the octave; the spaces stand for the black keys. "A3" is 9 -
  // 12 = -3.
  constexpr std::string_view OCTAVE = "C D EF G A B";
  constexpr char MIDDLE_OCTAVE = '4';
  const auto letter = OCTAVE.find(name.front());
  const bool isSharp = name.size() == 3 && name[1] == '#', isFlat = name.size() == 3 && name[1] == 'b';
  if (letter == std::string_view::npos || (name.size() != 2 && !isSharp && !isFlat) ||
      !std::isdigit(name.back())) {
    throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
  }
  return static_cast<int>(letter) + isSharp - isFlat + std::ssize(OCTAVE) * (name.back() - MIDDLE_OCTAVE);
}

}  // namespace

Tune::Tune(std::string_view notation, const Phrases& phrases, int beatsPerBar) : _beatsPerBar(beatsPerBar) {
  try {
    Read(notation, phrases);
  } catch (const std::runtime_error& error) {
    // `_length` has stopped where the reading failed: in 4 beats a bar, 9 beats mean bar 3.
    throw std::runtime_error(
        fmt::format("bar {}: {}", 1 + static_cast<int>(_length / beatsPerBar), error.what()));
  }
}

void Tune::Read(std::string_view notation, Phrases phrases) {
  for (const std::string& word : Split(notation)) {
    if (word == "|") {
      // The remainder is measured to the nearest bar line, so a sum of fractions may fall slightly
      // short or long.
      if (std::abs(std::remainder(_length, _beatsPerBar)) > BEAT_TOLERANCE) {
        throw std::runtime_error("a bar line in the middle of the bar");
      }
    } else if (word.starts_with('@')) {
      // The phrase is taken out while it plays, so that it cannot play itself.
      auto phrase = phrases.extract(word.substr(1));
      if (!phrase) throw std::runtime_error(fmt::format("there is no phrase {} to play here", word));
      Read(phrase.mapped(), phrases);
      // Put back so that later words can play it again. Nested calls work on copies of the map,
      // which lack it.
      phrases.insert(std::move(phrase));
    } else {
      ReadChord(word);
    }
  }
}

void Tune::ReadChord(std::string_view word) {
  const auto colon = word.find(':');
  // A word without a colon keeps the last length, even one set inside a phrase: in "C4:2 E4" both
  // last 2 beats.
  if (colon != std::string_view::npos) _noteLength = ParseNumber(word.substr(colon + 1));
  if (_noteLength <= 0) throw std::runtime_error(fmt::format("\"{}\" has no length", word));
  for (const std::string& name : Split(word.substr(0, colon), "+")) {
    if (name != "-") _notes.push_back({ReadPitch(name), _length, _noteLength});
  }
  // Once a chord, not once a note, so its notes start together; a "-" just lets the time pass.
  _length += _noteLength;
}

}  // namespace magpie::bake
