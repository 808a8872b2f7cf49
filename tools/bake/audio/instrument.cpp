/*
 * Builds a note by adding up sine partials. The constructor turns the levels of an XML element
 * from decibels into plain factors and rejects times and ratios that are not positive. Play then
 * adds one partial after another to a single stereo buffer, asking Detune for the pitch block by
 * block, and shapes the finished sum with Envelope. Playing changes nothing in the instrument, so
 * its notes can be made in any order.
 */
#include "bake/audio/instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/xml_element.h"

namespace magpie::bake {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double MIDDLE_C_HERTZ = 261.6256;
constexpr double HIGHEST_HERTZ = 14000;
constexpr double SEMITONES_PER_OCTAVE = 12;
constexpr double VIBRATO_HERTZ = 4.8;
constexpr double VIBRATO_ONSET = 0.6;
// A decay is the time in which a partial falls to a thousandth, that is by 60 dB.
constexpr double DECAYED = 0.001;
constexpr double SILENT = 0.00001;
// The pitch is worked out once for this many samples.
constexpr std::size_t BLOCK = 32;

double SmoothStep(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

double GetPositive(const Attributes& attributes, std::string_view name, float fallback) {
  const float value = attributes.GetFloat(name, fallback);
  if (value <= 0) attributes.Reject(name);
  return value;
}

}  // namespace

Instrument::Instrument(const XmlElement& element)
    : _attack(GetPositive(element.attributes, "attack", 0.005f)),
      _release(GetPositive(element.attributes, "release", 0.2f)),
      _bend(element.attributes.GetFloat("bend")),
      _bendTime(GetPositive(element.attributes, "bendTime", 0.05f)),
      _vibrato(element.attributes.GetFloat("vibrato")) {
  for (const XmlElement& child : element.children) {
    const Attributes& partial = child.attributes;
    // A partial without a `decay` never fades by itself: the infinite time makes its fade factor
    // in Play exactly 1, and only the release ends it.
    _partials.push_back({GetPositive(partial, "ratio", 1), FromDecibels(partial.GetFloat("level")),
                         GetPositive(partial, "decay", INFINITY), partial.GetFloat("pan")});
  }
}

Sound Instrument::Play(double pitch, double held, double level, double pan) const {
  const double hertz = MIDDLE_C_HERTZ * std::exp2(pitch / SEMITONES_PER_OCTAVE);
  Sound sound(ToSamples(held + _release));

  for (const Partial& partial : _partials) {
    // A partial above half the sample rate, 22050 Hz, would fold back as a false lower tone. The
    // test uses the pitch before bend and vibrato.
    if (hertz * partial.ratio > HIGHEST_HERTZ) continue;
    // An angle from 0 to a quarter turn keeps the power equal wherever the note sits: the centre
    // gives an eighth of a turn and 0.707 on both sides.
    const double side = (std::clamp(pan + partial.pan, -1.0, 1.0) + 1) * TURN / 8;
    const double left = std::cos(side), right = std::sin(side);
    // High notes die sooner than low ones.
    const double decay = partial.decay * std::sqrt(MIDDLE_C_HERTZ / hertz);
    // The factor for one sample, so that `decay` seconds of them multiply to DECAYED. An octave
    // above middle C, a decay of 1 s has become 0.71 s.
    const double fade = std::pow(DECAYED, 1 / (decay * SAMPLE_RATE));

    // A point that circles the origin and sinks towards it; its height is the wave.
    double x = level * partial.level, y = 0;
    // Comparing squares saves a root. A partial stops early once it is 100 dB below full scale.
    for (std::size_t start = 0; start < sound.size() && x * x + y * y > SILENT * SILENT; start += BLOCK) {
      const double angle = TURN * hertz * partial.ratio * Detune(1.0 * start / SAMPLE_RATE) / SAMPLE_RATE;
      const double cosine = fade * std::cos(angle), sine = fade * std::sin(angle);
      for (std::size_t i = start; i < std::min(start + BLOCK, sound.size()); ++i) {
        sound[i].left += y * left;
        sound[i].right += y * right;
        // The new y still needs the old x, so the new x has to wait.
        const double nextX = x * cosine - y * sine;
        y = x * sine + y * cosine;
        x = nextX;
      }
    }
  }

  for (std::size_t i = 0; i < sound.size(); ++i) {
    const float gain = Envelope(1.0 * i / SAMPLE_RATE, held);
    sound[i] = {sound[i].left * gain, sound[i].right * gain};
  }
  return sound;
}

double Instrument::Envelope(double time, double held) const {
  // Until `held` has passed, the step is 0 and this factor 1. Halfway through the release it is
  // 0.5, squared to a gain of 0.25.
  const double remaining = 1 - SmoothStep((time - held) / _release);
  return SmoothStep(time / _attack) * remaining * remaining;
}

// The factor on the note's frequency.
double Instrument::Detune(double time) const {
  if (_bend == 0 && _vibrato == 0) return 1;
  // A bend of -2 starts two semitones low and reaches the written pitch after `bendTime`, while
  // the vibrato swells from nothing.
  const double semitones =
      _bend * (1 - SmoothStep(time / _bendTime)) +
      _vibrato * SmoothStep(time / VIBRATO_ONSET) * std::sin(TURN * VIBRATO_HERTZ * time);
  return std::exp2(semitones / SEMITONES_PER_OCTAVE);
}

}  // namespace magpie::bake
