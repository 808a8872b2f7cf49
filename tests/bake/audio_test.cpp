/*
 * Checks the score notation by parsing it directly, and the sound by baking scores and measuring
 * their samples. The scores are played on a plain sine, so that pitch, peak and smoothness can be
 * worked out by hand.
 */
#include <cstring>

#include "bake/audio/audio_steps.h"
#include "bake/audio/sound.h"
#include "bake/audio/tune.h"
#include "bake/bake_fixture.h"

namespace magpie::bake {
namespace {

class AudioTest : public BakeFixture {
protected:
  void SetUp() override {
    Put("audio/shared/instruments.xml",
        R"(<instruments><instrument name="sine"><partial/></instrument></instruments>)");
  }

  void AddSteps(Pipeline& pipeline) override { AddAudioSteps(pipeline); }

  // Takes the first two bytes of each frame of four, which are the left channel's. A missing asset
  // gives an empty list, as its placeholder text is shorter than the header.
  std::vector<int> LeftChannelOf(const std::string& score) {
    constexpr std::size_t HEADER_BYTES = 44, FRAME_BYTES = 4;
    Put("audio/test.xml", score);
    EXPECT_EQ(Faults(), "");
    const std::string wav = Baked("test.audio");
    std::vector<int> samples;
    for (std::size_t at = HEADER_BYTES; at < wav.size(); at += FRAME_BYTES) {
      std::int16_t sample = 0;
      std::memcpy(&sample, &wav[at], sizeof sample);
      samples.push_back(sample);
    }
    return samples;
  }
};

TEST_F(AudioTest, ReadsTheNotation) {
  // A note without a length takes the last one given, even into a phrase: C5 lasts 0.5 like C4,
  // and the rest lasts 1 like A4. Pitches count semitones from C4, so Bb3 is -2.
  const Tune tune("C4:0.5 @up | - F#4+Bb3:2", {{"up", "C5 A4:1"}}, 2);
  std::vector<std::tuple<int, double, double>> notes;
  for (const Tune::Note& note : tune.Notes()) notes.emplace_back(note.pitch, note.start, note.length);
  EXPECT_EQ(notes, (decltype(notes){{0, 0, 0.5}, {12, 0.5, 0.5}, {9, 1, 1}, {6, 3, 2}, {-2, 3, 2}}));
}

TEST_F(AudioTest, AnEffectIsInTuneAtItsPeakAndStartsAndEndsInSilence) {
  const std::vector<int> samples =
      LeftChannelOf(R"(<score peak="-6"><voice instrument="sine" notes="A4:1"/></score>)");
  ASSERT_GT(samples.size(), SAMPLE_RATE);
  int cycles = 0;
  // Each rise through zero is one cycle, so a second of A4 has 440.
  for (int i = 1; i < SAMPLE_RATE; ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
  EXPECT_NEAR(cycles, 440, 1);
  // Six decibels below full scale is 32767 * 10^(-6/20) = 16422.
  EXPECT_NEAR(std::ranges::max(samples), 16422, 2);
  EXPECT_EQ(samples.front(), 0);
  EXPECT_EQ(samples.back(), 0);
}

TEST_F(AudioTest, ALoopRingsOnAcrossItsSeam) {
  const std::vector<int> samples =
      LeftChannelOf(R"(<score loop="true" reverb="0"><voice instrument="sine" notes="-:1 C3"/></score>)");
  ASSERT_EQ(samples.size(), 2 * SAMPLE_RATE);
  // A click is a sudden bend in the wave; so low a note bends it by a few steps a sample at most.
  for (std::size_t i = samples.size() - 2; i < samples.size(); ++i) {
    // The wrapped indices join the last two samples to the first two, as playback does.
    EXPECT_NEAR(samples[i] - 2 * samples[(i + 1) % samples.size()] + samples[(i + 2) % samples.size()], 0,
                20);
  }
  // The score opens with a rest, so what sounds here is the end of C3 carried over from the
  // previous round.
  EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + SAMPLE_RATE / 10), 5000);
}

TEST_F(AudioTest, NamesTheVoiceAndBarOfAFault) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<voice instrument="sine" notes="C4:4 | H4"/>)", R"("sine": bar 2: "H4" is not a note)"},
      {R"(<voice instrument="sine" notes="C4:3 | D4"/>)", "bar 1: a bar line"},
      {R"(<phrase name="a" notes="@a"/><voice instrument="sine" notes="@a"/>)", "no phrase @a"},
      {R"(<voice instrument="tuba" notes="C4"/>)", R"(bad.xml: the voice of "tuba": there is no such)"},
      {R"(<voice instrument="sine" notes="C4"/><voice instrument="sine" notes="C4:2"/>)",
       "after 1 of 2 beats"},
  };
  // The phrase that plays itself is reported as unknown, so a phrase cannot recurse. The last case
  // shows that voices of a loop must be equally long.
  for (const auto& [voices, fault] : cases) {
    Put("audio/bad.xml", R"(<score loop="true">)" + voices + "</score>");
    EXPECT_THAT(Faults(), testing::HasSubstr(fault));
  }
}

}  // namespace
}  // namespace magpie::bake
