#include "platform/sdl/sdl_audio_output.h"

#include <algorithm>
#include <cstring>

#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "platform/system/silent_audio_output.h"

namespace magpie {
namespace {

constexpr int SAMPLE_RATE = 44'100;
constexpr int STEREO = 2;
// 12 ms: short enough for a click to feel like part of the tap.
constexpr int BUFFER_FRAMES = 512;
constexpr int ANY_CHANNEL = -1;
constexpr int FOR_EVER = -1;

// The sound library under SDL's ALSA driver prints its own lines to standard error when it finds no card. The
// game's warning already says so in one line, so its messages are dropped while the device opens, and only
// then.
class QuietAlsa {
public:
  QuietAlsa() {
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver == nullptr || std::strcmp(driver, "alsa") != 0) return;
    // SDL has loaded the library already: this only finds it.
    _library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (_library == nullptr) return;
    _setHandler = reinterpret_cast<SetHandler>(dlsym(_library, "snd_lib_error_set_handler"));
    if (_setHandler != nullptr) _setHandler(&Ignore);
  }
  ~QuietAlsa() {
    // Null brings the library's own handler back.
    if (_setHandler != nullptr) _setHandler(nullptr);
    if (_library != nullptr) dlclose(_library);
  }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
  using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                           ...);
  using SetHandler = int (*)(Handler handler);

  static void Ignore(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

  void* _library = nullptr;
  SetHandler _setHandler = nullptr;
};

}  // namespace

std::unique_ptr<AudioOutput> SdlAudioOutput::OpenOrSilent() {
  try {
    return std::make_unique<SdlAudioOutput>();
  } catch (const std::runtime_error& error) {
    Log::Warning(fmt::format("Playing without sound. {}", error.what()));
    return std::make_unique<SilentAudioOutput>();
  }
}

SdlAudioOutput::SdlAudioOutput() {
  const QuietAlsa quiet;
  // No change of format is allowed: SDL adapts the mix to the device on its own thread.
  if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_FRAMES, nullptr, 0) != 0) {
    ThrowSdlError("Cannot open the audio device");
  }
  Mix_AllocateChannels(CHANNEL_COUNT);
}

SdlAudioOutput::~SdlAudioOutput() {
  Mix_HaltChannel(ANY_CHANNEL);
  _sounds.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

AudioOutput::Voice SdlAudioOutput::Play(std::shared_ptr<const AudioClip> clip, bool loop) {
  const auto [found, isNew] = _sounds.try_emplace(clip);
  if (isNew) {
    Guarded([&] { found->second = Prepare(*clip); });
  }
  const int channel = Mix_PlayChannel(ANY_CHANNEL, found->second.chunk.get(), loop ? FOR_EVER : 0);
  if (channel < 0) {
    return Voice::NONE;
  }
  _voices[channel] = Voice{++_voicesPlayed};
  return _voices[channel];
}

void SdlAudioOutput::SetPaused(Voice voice, bool paused) {
  if (const int channel = ChannelOf(voice); channel >= 0) {
    (paused ? Mix_Pause : Mix_Resume)(channel);
  }
}

void SdlAudioOutput::Stop(Voice voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) {
    Mix_HaltChannel(channel);
  }
}

bool SdlAudioOutput::IsPlaying(Voice voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

SdlAudioOutput::Sound SdlAudioOutput::Prepare(const AudioClip& clip) {
  SDL_AudioCVT conversion;
  if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, clip.Channels(), clip.SampleRate(), AUDIO_S16SYS, STEREO,
                        SAMPLE_RATE) < 0) {
    ThrowSdlError("Cannot convert a sound");
  }
  Sound sound;
  // The mixer asks for a pointer to write through, and only reads.
  auto* bytes = const_cast<Uint8*>(reinterpret_cast<const Uint8*>(clip.Samples().data()));
  std::size_t size = clip.Samples().size_bytes();
  if (conversion.needed != 0) {
    std::vector<Uint8> scratch(size * conversion.len_mult);
    std::memcpy(scratch.data(), bytes, size);
    conversion.buf = scratch.data();
    conversion.len = static_cast<int>(size);
    SDL_ConvertAudio(&conversion);
    sound.converted.assign(conversion.buf, conversion.buf + conversion.len_cvt);
    bytes = sound.converted.data();
    size = sound.converted.size();
  }
  sound.chunk.reset(Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(size)), Mix_FreeChunk);
  return sound;
}

int SdlAudioOutput::ChannelOf(Voice voice) const {
  const auto* found = std::ranges::find(_voices, voice);
  return voice == Voice::NONE || found == _voices.end() ? -1 : static_cast<int>(found - _voices.begin());
}

}  // namespace magpie
