// The notes of one voice, read from the notation of content/audio/README.md. Times are beats.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace magpie::bake {

class Tune {
public:
  struct Note {
    int pitch = 0;  // Semitones from middle C.
    double start = 0;
    double length = 0;
  };
  using Phrases = std::map<std::string, std::string>;

  // Throws std::runtime_error, naming the bar, for a word that it cannot read and a bar line out of place.
  Tune(std::string_view notation, const Phrases& phrases, int beatsPerBar);

  const std::vector<Note>& Notes() const { return _notes; }
  double Length() const { return _length; }

private:
  void Read(std::string_view notation, Phrases phrases);
  void ReadChord(std::string_view word);

  int _beatsPerBar;
  std::vector<Note> _notes;
  double _length = 0;
  double _noteLength = 1;
};

}  // namespace magpie::bake
