/*
 * Drives one voice on the sound output. A non-null `_output` marks that a voice is held, and a
 * fresh start first gives up the old one.
 */
#include "engine/audio/audio_source.h"

#include "engine/ports/port.h"

namespace magpie {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip != _clip) {
    Stop();
    _clip = std::move(clip);
  }
}

void AudioSource::Play() {
  if (!_clip || !IsActiveAndEnabled()) return;

  // Turning the loop off during a pause leads to a fresh start, since both the held voice and the
  // present setting must loop.
  if (_isPaused && _isVoiceLooping && _loop) {
    _output->SetPaused(_voice, false);
    _isPaused = false;
    return;
  }
  Stop();
  _output = &Port<AudioOutput>();
  _voice = _output->Play(_clip, _loop);
  _isVoiceLooping = _loop;
}

void AudioSource::Pause() {
  if (IsPlaying()) {
    _output->SetPaused(_voice, true);
    _isPaused = true;
  }
}

void AudioSource::Stop() {
  if (AudioOutput* output = std::exchange(_output, nullptr)) output->Stop(_voice);
  _isPaused = false;
}

}  // namespace magpie
