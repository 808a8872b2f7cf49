// Plays one clip at a time. It never starts by itself, and falls silent when it is disabled or gone.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/ports/audio_output.h"
#include "engine/scene/component.h"

namespace magpie {

class AudioSource : public Component {
public:
  ~AudioSource() override { Stop(); }

  // Null until one is set.
  const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
  // Another clip than the present one stops the source.
  void SetClip(std::shared_ptr<const AudioClip> clip);

  // Holds from the next start of the clip.
  void SetLoop(bool loop) { _loop = loop; }

  // A paused loop carries on where it was; anything else starts from its beginning. Does nothing without a
  // clip, or while the source is disabled.
  void Play();
  void Pause();
  void Stop();
  // Always false on a device without sound.
  bool IsPlaying() const { return _output != nullptr && _output->IsPlaying(_voice); }

private:
  void OnDisable() override { Stop(); }

  std::shared_ptr<const AudioClip> _clip;
  bool _loop = false;
  // Null while there is no voice.
  AudioOutput* _output = nullptr;
  AudioOutput::Voice _voice = AudioOutput::Voice::NONE;
  bool _isVoiceLooping = false;
  bool _isPaused = false;
};

}  // namespace magpie
