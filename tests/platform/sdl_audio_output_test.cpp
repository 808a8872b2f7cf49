/*
 * Plays short generated clips through SDL's dummy driver and then makes opening the sound fail in
 * two ways. A voice must stay bound to its own clip after its channel is reused, and a machine
 * without sound must get a silent output and one warning. Each test sets SDL_AUDIODRIVER first,
 * since the environment outlives a test.
 */
#include "platform/sdl/sdl_audio_output.h"

#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"
#include "support/wav.h"

namespace magpie {
namespace {

TEST(SdlAudioOutput, AnEndedVoiceCannotTouchTheOneThatTookItsChannel) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlAudioOutput output;
  // The mixer notes a pause by its time, and takes SDL's first millisecond for "not paused".
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  const auto first = output.Play(std::make_shared<AudioClip>(Wav(1000)), true);
  output.SetPaused(first, true);
  // A paused voice counts as not playing, though it keeps its channel and can go on.
  EXPECT_FALSE(output.IsPlaying(first));
  output.SetPaused(first, false);
  EXPECT_TRUE(output.IsPlaying(first));
  output.Stop(first);

  const auto second = output.Play(std::make_shared<AudioClip>(Wav(1000, 1, 22'050)), true);
  // The first voice is over and its channel belongs to the second, so stopping it again, or
  // stopping NONE, must do nothing.
  output.Stop(first);
  output.Stop(AudioOutput::Voice::NONE);
  EXPECT_FALSE(output.IsPlaying(first));
  EXPECT_TRUE(output.IsPlaying(second));
}

TEST(SdlAudioOutput, FallsBackToSilence) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  const LogCapture log;
  const auto output = SdlAudioOutput::OpenOrSilent();
  EXPECT_FALSE(output->IsPlaying(output->Play(std::make_shared<AudioClip>(Wav(10)), true)));
  EXPECT_TRUE(log.Contains("without sound"));
  // Missing sound is a warning and not an error, as the game can go on without it.
  EXPECT_TRUE(log.Errors().empty());
}

TEST(SdlAudioOutput, AMachineWithoutASoundCardGetsTheWarningAlone) {
  // A configuration that defines no device fails on every machine, as one without a card does.
  const TemporaryFolder folder;
  const auto configuration = folder.Path() / "asound.conf";
  std::ofstream{configuration} << "\n";
  setenv("ALSA_CONFIG_PATH", configuration.c_str(), 1);
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  const LogCapture log;
  // The ALSA library prints its own complaints to stderr, past the game's log, so stderr is
  // checked too.
  testing::internal::CaptureStderr();
  SdlAudioOutput::OpenOrSilent();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(log.Count("Playing without sound"), 1);
  unsetenv("ALSA_CONFIG_PATH");
}

}  // namespace
}  // namespace magpie
