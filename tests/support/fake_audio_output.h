// An audio output that notes every voice. A voice plays until it is paused or stopped.
#pragma once

#include <vector>

#include "engine/ports/audio_output.h"

namespace magpie {

// Stands in for a loudspeaker by appending a record per Play call and handing back its 1-based
// position as the voice. SetPaused, Stop and IsPlaying turn that voice back into an index, so a
// record must keep its place for as long as its voice is in use.
class FakeAudioOutput final : public AudioOutput {
public:
  struct Played {
    std::shared_ptr<const AudioClip> clip;
    bool loops = false;
    bool isPaused = false;
    bool isStopped = false;

    // A stopped voice stays silent even when it is unpaused later.
    bool IsAudible() const { return !isPaused && !isStopped; }
  };

  Voice Play(std::shared_ptr<const AudioClip> clip, bool loop) override {
    played.push_back({.clip = std::move(clip), .loops = loop});
    return static_cast<Voice>(played.size());
  }
  void SetPaused(Voice voice, bool paused) override {
    if (voice != Voice::NONE) {
      played.at(IndexOf(voice)).isPaused = paused;
    }
  }
  void Stop(Voice voice) override {
    if (voice != Voice::NONE) {
      played.at(IndexOf(voice)).isStopped = true;
    }
  }
  bool IsPlaying(Voice voice) const override {
    return voice != Voice::NONE && played.at(IndexOf(voice)).IsAudible();
  }

  // Oldest first.
  std::vector<Played> played;

private:
  // The first voice is 1 and maps to index 0; callers sort out Voice::NONE beforehand.
  static std::size_t IndexOf(Voice voice) { return static_cast<std::size_t>(voice) - 1; }
};

}  // namespace magpie
