/*
 * Decodes a WAV file into 16-bit samples. The constructor walks the chunks with Take, which moves
 * the view past what it returns and throws when too little is left. ReadFormat has to run before
 * the samples are copied, as the channel count decides how many make a frame.
 */
#include "engine/audio/audio_clip.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace magpie {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV's numbers are copied as they are");

constexpr std::size_t TAG_BYTES = 4;
constexpr std::uint16_t PCM_ENCODING = 1;
constexpr std::uint32_t HIGHEST_SAMPLE_RATE = 192'000;

// Copied whole from the chunk, so the order and sizes of the fields must stay as in the file: 16
// bytes without padding.
struct Format {
  std::uint16_t encoding;
  std::uint16_t channels;
  std::uint32_t sampleRate;
  std::uint32_t bytesPerSecond;
  std::uint16_t bytesPerFrame;
  std::uint16_t bitsPerSample;
};

void Require(bool condition, const char* complaint) {
  if (!condition) {
    throw std::runtime_error(complaint);
  }
}

std::string_view Take(std::string_view& bytes, std::size_t count) {
  Require(count <= bytes.size(), "the WAV file is cut short");
  const std::string_view taken = bytes.substr(0, count);
  bytes.remove_prefix(count);
  return taken;
}

template <class T>
T Take(std::string_view& bytes) {
  T value;
  const std::string_view taken = Take(bytes, sizeof value);
  // The bytes may not be aligned for a T, so they are copied rather than cast.
  std::memcpy(&value, taken.data(), taken.size());
  return value;
}

}  // namespace

AudioClip::AudioClip(std::string_view wav) {
  Require(Take(wav, TAG_BYTES) == "RIFF", "not a WAV file");
  Take<std::uint32_t>(wav);  // The file's length.
  Require(Take(wav, TAG_BYTES) == "WAVE", "not a WAV file");

  // Each pass takes at least eight bytes or throws, so the loop ends even without a data chunk.
  while (_samples.empty()) {
    const std::string_view tag = Take(wav, TAG_BYTES);
    const std::string_view chunk = Take(wav, Take<std::uint32_t>(wav));
    if (tag == "fmt ") {
      ReadFormat(chunk);
    } else if (tag == "data") {
      Require(_channels > 0, "the WAV file has no format");
      // Rounds down to whole frames: 10 bytes of stereo make 2 frames, so 4 samples, and the last
      // 2 bytes are left out.
      const std::size_t frames = chunk.size() / sizeof(std::int16_t) / _channels;
      Require(frames > 0, "the WAV file has no samples");
      _samples.resize(frames * _channels);
      std::memcpy(_samples.data(), chunk.data(), Samples().size_bytes());
    } else {
      Take(wav, chunk.size() % 2);  // Chunks begin at even offsets.
    }
  }
}

void AudioClip::ReadFormat(std::string_view chunk) {
  const auto format = Take<Format>(chunk);
  Require(format.encoding == PCM_ENCODING && format.bitsPerSample == 16, "the samples are not 16-bit PCM");
  Require(format.channels == 1 || format.channels == 2, "the sound is neither mono nor stereo");
  Require(format.sampleRate > 0 && format.sampleRate <= HIGHEST_SAMPLE_RATE, "the sample rate is impossible");
  _channels = format.channels;
  _sampleRate = static_cast<int>(format.sampleRate);
}

}  // namespace magpie
