/*
 * Checks the reading of WAV data and the playing, pausing and stopping of a source. A fake output
 * records the sounds that were started and whether each was stopped, so the tests can tell a
 * resumed sound from a new one.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/ports/port.h"
#include "support/fake_audio_output.h"
#include "support/wav.h"

namespace magpie {
namespace {

TEST(AudioClip, ReadsSixteenBitFilesAndRefusesTheRest) {
  std::string wav = Wav(10, 2, 22'050);
  // An unknown chunk with the odd size 3 is followed by a padding byte, which the reader has to
  // skip to find the data. The explicit length 12 keeps the zero bytes in the string.
  wav.insert(wav.find("data"), std::string("LIST\3\0\0\0abc\0", 12));
  const AudioClip clip(wav);
  EXPECT_EQ(clip.Channels(), 2);
  EXPECT_EQ(clip.SampleRate(), 22'050);
  EXPECT_EQ(clip.Samples().size(), 20u);

  for (std::size_t length = 0; length < wav.size(); ++length) {
    EXPECT_THROW(AudioClip(wav.substr(0, length)), std::runtime_error) << length;
  }
  for (const std::string& unfit : {Wav(0), Wav(10, 0), Wav(10, 6), Wav(10, 2, 0), Wav(10, 2, 44'100, 8)}) {
    EXPECT_THROW(AudioClip{unfit}, std::runtime_error);
  }
}

class AudioSourceTest : public testing::Test {
protected:
  AudioSourceTest() {
    ProvidePort<AudioOutput>(output);
    source.SetClip(clip);
  }

  FakeAudioOutput output;
  Engine engine;
  std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>(Wav(10));
  AudioSource& source = Node::Create("source").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, APausedLoopCarriesOnAndAPausedSoundStartsOver) {
  // The loop goes on with its one sound. The other sound is stopped by the pause, so the second
  // Play starts another. Setting the same clip again in between must change neither.
  for (const bool loop : {true, false}) {
    source.Stop();
    output.played.clear();
    source.SetLoop(loop);
    source.Play();
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    source.SetClip(clip);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(output.played.size(), loop ? 1u : 2u);
    EXPECT_EQ(output.played.front().isStopped, !loop);
  }
}

TEST_F(AudioSourceTest, FallsSilentWithAnotherClipAndWhenDestroyed) {
  source.Play();
  source.SetClip(std::make_shared<AudioClip>(Wav(5)));
  EXPECT_TRUE(output.played.at(0).isStopped);

  source.Play();
  source.GetNode().Destroy();
  // Were this to start a sound, it would be the last one recorded and not stopped.
  source.Play();
  EXPECT_TRUE(output.played.back().isStopped);
}

}  // namespace
}  // namespace magpie
