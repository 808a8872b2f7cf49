// The loudspeaker. Each playing of a clip is a voice, and all voices are mixed. A voice that has ended, or
// that never began for want of an audio device, is harmless to every operation.
#pragma once

#include <cstdint>
#include <memory>

namespace magpie {

class AudioClip;

class AudioOutput {
public:
  // Never used twice.
  enum class Voice : std::uint32_t { NONE };

  virtual ~AudioOutput() = default;

  // The output keeps the clip for as long as it needs it.
  virtual Voice Play(std::shared_ptr<const AudioClip> clip, bool loop) = 0;
  virtual void SetPaused(Voice voice, bool paused) = 0;
  virtual void Stop(Voice voice) = 0;
  // False for a paused voice.
  virtual bool IsPlaying(Voice voice) const = 0;
};

}  // namespace magpie
