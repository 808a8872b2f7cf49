// The audio output on SDL2_mixer. A clip in the mixer's own format, 44.1 kHz stereo, is played from where it
// lies; any other is converted once, when it is first played.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/ports/audio_output.h"
#include "platform/sdl/sdl_subsystem.h"

struct Mix_Chunk;

namespace magpie {

class SdlAudioOutput final : public AudioOutput {
public:
  // This output, or else a warning and a silent one.
  static std::unique_ptr<AudioOutput> OpenOrSilent();

  // Throws when there is no audio device.
  SdlAudioOutput();
  ~SdlAudioOutput() override;

  Voice Play(std::shared_ptr<const AudioClip> clip, bool loop) override;
  void SetPaused(Voice voice, bool paused) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;

private:
  static constexpr int CHANNEL_COUNT = 8;

  struct Sound {
    std::vector<std::uint8_t> converted;
    std::shared_ptr<Mix_Chunk> chunk;
  };

  static Sound Prepare(const AudioClip& clip);
  // Negative when the voice has lost its channel.
  int ChannelOf(Voice voice) const;

  SdlSubsystem _audio{SdlSubsystem::Kind::AUDIO};
  std::map<std::shared_ptr<const AudioClip>, Sound> _sounds;
  std::array<Voice, CHANNEL_COUNT> _voices{};
  std::uint32_t _voicesPlayed = 0;
};

}  // namespace magpie
