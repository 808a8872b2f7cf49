/*
 * Runs two channels, each an audio source with a cancellation source for its pending load. A play
 * request pauses its channel, which also cancels the load under way, and starts a new load if the
 * setting is on. OnCreated makes the sources, so it must run before anything plays or pauses.
 */
#include "foundation/audio/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/ports/device.h"
#include "engine/ports/port.h"
#include "foundation/loading/game_loader.h"
#include "player_state/data_manager.h"

namespace magpie {
namespace {

const PlayerSettingData& Settings() {
  return Singleton::Of<DataManager>().Setting;
}

}  // namespace

void AudioManager::PlayMusic(std::string musicName) {
  _currentMusicName = std::move(musicName);
  _audioMusic.Pause();
  if (Settings().MusicOn) LoadAndPlay(&_audioMusic, _currentMusicName).Forget();
}

void AudioManager::PlaySound(std::string soundName) {
  _audioSound.Pause();
  if (Settings().SoundOn) LoadAndPlay(&_audioSound, std::move(soundName)).Forget();
}

void AudioManager::PlayVibrate(int strength) {
  if (Settings().VibrateOn) Port<Device>().Vibrate(strength);
}

void AudioManager::ActiveMusic(bool isOn) {
  if (isOn && !_currentMusicName.empty()) {
    PlayMusic(_currentMusicName);
  } else {
    _audioMusic.Pause();
  }
}

void AudioManager::ActiveSound(bool isOn) {
  // The source still holds the last clip that loaded, so it replays without a new load.
  if (isOn && _audioSound.source->Clip()) {
    _audioSound.source->Play();
  } else {
    // Without this, a sound that is still loading would start after the switch-off.
    _audioSound.request.Cancel();
    _audioSound.source->Stop();
  }
}

void AudioManager::OnCreated() {
  _audioMusic.source = &GetNode().AddComponent<AudioSource>();
  _audioMusic.source->SetLoop(true);
  _audioSound.source = &GetNode().AddComponent<AudioSource>();
}

Task<> AudioManager::LoadAndPlay(Channel* channel, std::string clipName) {
  // Taken after Pause has cancelled the earlier tokens: if A is requested and then B, A's token is
  // cancelled, so A stops below even when its clip arrives last.
  const CancellationToken request = channel->request.Token();
  const auto clip = co_await GameLoader::Load<AudioClip>(std::move(clipName));
  if (!clip || request.IsCancelled()) co_return;
  channel->source->SetClip(clip);
  channel->source->Play();
}

void AudioManager::Channel::Pause() {
  request.Cancel();
  source->Pause();
}

}  // namespace magpie
