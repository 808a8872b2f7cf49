// A timbre made of sine partials that each die away at their own pace, as those of a struck or plucked body
// do. Times are seconds; content/audio/README.md describes the attributes.
#pragma once

#include <vector>

#include "bake/audio/sound.h"

namespace magpie {
struct XmlElement;
}

namespace magpie::bake {

class Instrument {
public:
  // Throws std::runtime_error for an attribute that it cannot use.
  explicit Instrument(const XmlElement& element);

  // One note, from its start until it has gone: `pitch` in semitones from middle C, `pan` from -1 (left)
  // to 1.
  Sound Play(double pitch, double held, double level, double pan) const;

private:
  struct Partial {
    double ratio;
    double level;
    double decay;
    double pan;
  };

  double Envelope(double time, double held) const;
  double Detune(double time) const;

  std::vector<Partial> _partials;
  double _attack;
  double _release;
  double _bend;
  double _bendTime;
  double _vibrato;
};

}  // namespace magpie::bake
