// The audio output of a device that has none: no voice ever begins.
#pragma once

#include "engine/ports/audio_output.h"

namespace magpie {

class SilentAudioOutput final : public AudioOutput {
public:
  Voice Play(std::shared_ptr<const AudioClip>, bool) override { return Voice::NONE; }
  void SetPaused(Voice, bool) override {}
  void Stop(Voice) override {}
  bool IsPlaying(Voice) const override { return false; }
};

}  // namespace magpie
