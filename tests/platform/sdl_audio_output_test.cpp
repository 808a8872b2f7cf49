#include "platform/sdl/sdl_audio_output.h"

#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "support/log_capture.h"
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
  EXPECT_FALSE(output.IsPlaying(first));
  output.SetPaused(first, false);
  EXPECT_TRUE(output.IsPlaying(first));
  output.Stop(first);

  const auto second = output.Play(std::make_shared<AudioClip>(Wav(1000, 1, 22'050)), true);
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
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace magpie
