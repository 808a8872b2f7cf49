/*
 * Turns each score under audio into a sound file, with one bake step per score. A step reads the
 * score's voices, each with its instrument and tune, and plays every voice onto a track of its own
 * in parallel. The tracks are then mixed, given reverb if the score asks for it, brought to their
 * peak level and, unless the sound loops, trimmed. Scores that loop are treated as music and
 * played a little unevenly; the others are played exactly as written.
 */
#include "bake/audio/audio_steps.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "bake/audio/instrument.h"
#include "bake/audio/reverb.h"
#include "bake/audio/tune.h"
#include "bake/pipeline/files.h"
#include "bake/pipeline/pipeline.h"
#include "engine/assets/xml_element.h"

namespace magpie::bake {
namespace {

constexpr const char* INSTRUMENTS_FILE = "audio/shared/instruments.xml";
// Room after a sound that does not loop, in seconds, for its last notes to be released.
constexpr double RELEASE_ROOM = 3;
// A player leans on the first beat of a bar and never strikes two notes quite alike.
constexpr double DOWNBEAT_DECIBELS = 1.5;
// These are upper limits: a note is made softer and later by a random share of them, never louder
// or earlier.
constexpr double UNEVEN_DECIBELS = 2;
constexpr double UNEVEN_SECONDS = 0.012;

struct Metre {
  // 60 / tempo, so 0.5 at a tempo of 120.
  double secondsPerBeat;
  int beatsPerBar;
};

struct Voice {
  Attributes attributes;
  Instrument instrument;
  Tune tune;
};

// Parses the instruments file anew on each call and builds the first element with this name.
// Errors in the file are blamed on it rather than on the score.
Instrument LoadInstrument(Job& job, const std::string& name) {
  const XmlElement all =
      Blaming(INSTRUMENTS_FILE, [&] { return XmlElement::Parse(job.Read(INSTRUMENTS_FILE)); });
  for (const XmlElement& element : all.children) {
    if (element.attributes.GetString("name") != name) continue;
    return Blaming(fmt::format("{}: {}", INSTRUMENTS_FILE, name), [&] { return Instrument(element); });
  }
  throw std::runtime_error("there is no such instrument");
}

// A voice's tune is built as soon as the voice is reached, so it can use only the phrases that
// stand above it in the score. Any child that is not a phrase counts as a voice.
std::vector<Voice> ReadVoices(Job& job, const std::string& path, const XmlElement& score, Metre metre) {
  Tune::Phrases phrases;
  std::vector<Voice> voices;
  for (const XmlElement& child : score.children) {
    const Attributes& attributes = child.attributes;
    if (child.name == "phrase") {
      phrases[attributes.GetString("name")] = attributes.GetString("notes");
      continue;
    }
    const std::string instrument = attributes.GetString("instrument");
    Blaming(fmt::format("{}: the voice of \"{}\"", path, instrument), [&] {
      voices.push_back({attributes, LoadInstrument(job, instrument),
                        Tune(attributes.GetString("notes"), phrases, metre.beatsPerBar)});
    });
  }
  return voices;
}

void Perform(const Voice& voice, Metre metre, bool isMusic, Sound& track) {
  // Seeded from the number of notes, so every bake of the same score gives the same performance,
  // whichever thread plays the voice.
  std::minstd_rand random(voice.tune.Notes().size());
  const auto unevenness = [&] { return isMusic ? 1.0 * random() / std::minstd_rand::max() : 0.0; };
  const Attributes& attributes = voice.attributes;
  for (const Tune::Note& note : voice.tune.Notes()) {
    const double intoBar = std::fmod(note.start, metre.beatsPerBar);
    // With the pedal a note rings at least to the end of its bar. In bars of 4, a note of length 1
    // that starts at beat 5 is 1 beat into its bar and lasts 3.
    const double beats =
        attributes.GetBool("pedal") ? std::max(note.length, metre.beatsPerBar - intoBar) : note.length;
    const double accent = isMusic && intoBar == 0 ? DOWNBEAT_DECIBELS : 0;
    // Level and start each draw a number, in this order; swapping the two lines would change how
    // every piece of music sounds.
    const double level = FromDecibels(attributes.GetFloat("level") + accent - UNEVEN_DECIBELS * unevenness());
    const double start = note.start * metre.secondsPerBeat + UNEVEN_SECONDS * unevenness();
    MixInto(
        track,
        voice.instrument.Play(note.pitch, beats * metre.secondsPerBeat, level, attributes.GetFloat("pan")),
        ToSamples(start));
  }
}

Sound PlayScore(Job& job, const std::string& path) {
  const XmlElement score = XmlElement::Parse(job.Read(path));
  const Attributes& attributes = score.attributes;
  const bool loops = attributes.GetBool("loop");
  const double tempo = attributes.GetFloat("tempo", 60), room = attributes.GetFloat("room", 1);
  // A tempo of 0 makes this infinite, but the check below throws before it is used.
  const Metre metre{60 / tempo, attributes.GetInt("beats", 4)};
  if (tempo <= 0 || room <= 0 || metre.beatsPerBar <= 0)
    throw BakeError(path, "tempo, beats and room must be above 0");

  const std::vector<Voice> voices = ReadVoices(job, path, score, metre);
  double beats = 0;
  for (const Voice& voice : voices) beats = std::max(beats, voice.tune.Length());
  if (beats == 0) throw BakeError(path, "there are no notes");
  // The sound lasts as long as its longest voice. In a loop a shorter voice would fall silent
  // before each repeat, so that is an error.
  for (const Voice& voice : voices) {
    if (loops && ToSamples(beats - voice.tune.Length()) > 0) {
      throw BakeError(path, "the voice of \"{}\" ends after {} of {} beats",
                      voice.attributes.GetString("instrument"), voice.tune.Length(), beats);
    }
  }

  // A loop gets exactly its beats, so that it can repeat in time. At tempo 120, 16 beats take 8
  // seconds; without a loop and with a room of 1, 3 + 2 more make 13.
  Sound mix(ToSamples(beats * metre.secondsPerBeat + (loops ? 0 : RELEASE_ROOM + 2 * room)));
  // Each track starts as a copy of the still silent mix. Separate tracks let the voices play in
  // parallel without sharing a buffer, and mixing them afterwards in voice order keeps the result
  // the same each time.
  std::vector<Sound> tracks(voices.size(), mix);
  job.ForEach(voices.size(), [&](std::size_t i) { Perform(voices[i], metre, loops, tracks[i]); });
  for (const Sound& track : tracks) MixInto(mix, track);

  if (attributes.Has("reverb")) AddReverb(mix, FromDecibels(attributes.GetFloat("reverb")), room);
  // Follows the reverb, which changes how loud the mix is. Trimming comes last, when the tail has
  // its final level, and is skipped for a loop because it would alter the loop's length.
  Normalise(mix, FromDecibels(attributes.GetFloat("peak")));
  if (!loops) TrimTail(mix);
  return mix;
}

}  // namespace

void AddAudioSteps(Pipeline& pipeline) {
  for (const std::string& path : pipeline.List("audio", ".xml")) {
    // This one holds the instruments that the scores refer to and is not a score itself.
    if (path == INSTRUMENTS_FILE) continue;
    pipeline.Add("audio_" + Stem(path), Stage::Sources, [path](Job& job) {
      job.Write(Stem(path) + ".audio", ToWav(Blaming(path, [&] { return PlayScore(job, path); })));
    });
  }
}

}  // namespace magpie::bake
