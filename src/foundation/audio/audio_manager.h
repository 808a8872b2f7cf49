// Plays the music and the sounds and vibrates the device, each only while the player's setting for it is on.
// One track and one sound play at a time; a new one cuts off the old. A clip that does not load is silence.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "foundation/audio/constant_audio.h"

namespace magpie {

class AudioSource;

class AudioManager : public Component {
public:
  // Loops the clip. With music off the key is remembered for ActiveMusic.
  void PlayMusic(std::string musicName);
  void PlaySound(std::string soundName);
  // The strength is the length in milliseconds.
  void PlayVibrate(int strength);

  // To be called when a setting has changed. Switching on plays the last track, or the last sound, again.
  void ActiveMusic(bool isOn);
  void ActiveSound(bool isOn);

private:
  struct Channel {
    AudioSource* source = nullptr;
    // Keeps a clip that is still loading from starting after a later request.
    CancellationSource request;

    void Pause();
  };

  void OnCreated() override;
  Task<> LoadAndPlay(Channel* channel, std::string clipName);

  Channel _audioMusic;
  Channel _audioSound;
  std::string _currentMusicName;
};

}  // namespace magpie
