/*
 * Holds the arithmetic shared by whatever makes or changes a Sound: units, mixing, levelling,
 * trimming and the final encoding. The functions keep no state and work on the caller's samples in
 * place, apart from ToWav, which builds a new string. ToWav clips whatever exceeds full scale, so
 * a mix that may have grown louder needs Normalise first.
 */
#include "bake/audio/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace magpie::bake {
namespace {

constexpr double INAUDIBLE_DECIBELS = -60;
constexpr double FADE_SECONDS = 0.02;

float Magnitude(StereoSample sample) {
  return std::max(std::abs(sample.left), std::abs(sample.right));
}

// Lowest byte first, as WAV wants it. A negative sample arrives wrapped to unsigned, so its low
// bytes are its two's complement: -2 gives FE FF.
void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

std::size_t ToSamples(double seconds) {
  return std::lround(seconds * SAMPLE_RATE);
}

// Amplitude, not power: -20 gives 0.1 and -60 gives 0.001.
double FromDecibels(double decibels) {
  return std::pow(10, decibels / 20);
}

void MixInto(Sound& mix, const Sound& part, std::size_t start) {
  // `mix` must not be empty, since the remainder needs a divisor. A part longer than the mix wraps
  // round as often as it has to.
  std::size_t at = start % mix.size();
  for (const StereoSample sample : part) {
    mix[at].left += sample.left;
    mix[at].right += sample.right;
    if (++at == mix.size()) at = 0;
  }
}

void Normalise(Sound& sound, double peak) {
  float largest = 0;
  for (const StereoSample sample : sound) largest = std::max(largest, Magnitude(sample));
  // Also guards the division below; an empty sound ends up here too.
  if (largest == 0) throw std::runtime_error("nothing can be heard");
  for (StereoSample& sample : sound) {
    sample.left *= peak / largest;
    sample.right *= peak / largest;
  }
}

void TrimTail(Sound& sound) {
  const double inaudible = FromDecibels(INAUDIBLE_DECIBELS);
  while (!sound.empty() && Magnitude(sound.back()) < inaudible) sound.pop_back();
  const std::size_t fade = std::min(ToSamples(FADE_SECONDS), sound.size());
  // Counts backwards from the end, so the very last sample gets a gain of 0. A sound shorter than
  // the fade is faded over its whole length.
  for (std::size_t i = 0; i < fade; ++i) {
    StereoSample& sample = sound[sound.size() - 1 - i];
    const float gain = static_cast<float>(i) / fade;
    sample = {sample.left * gain, sample.right * gain};
  }
}

std::string ToWav(const Sound& sound) {
  constexpr int PCM = 1, CHANNELS = 2, SAMPLE_BYTES = 2, FRAME_BYTES = CHANNELS * SAMPLE_BYTES;
  // After the size field come 8 bytes of "WAVEfmt ", 4 of format size, 16 of format and 8 of data
  // header: 36.
  constexpr int FORMAT_BYTES = 16, HEADER_BYTES_AFTER_SIZE = 36;
  const std::uint32_t dataBytes = sound.size() * FRAME_BYTES;

  std::string wav = "RIFF";
  AppendLittleEndian(wav, HEADER_BYTES_AFTER_SIZE + dataBytes, 4);
  wav += "WAVEfmt ";
  AppendLittleEndian(wav, FORMAT_BYTES, 4);
  AppendLittleEndian(wav, PCM, 2);
  AppendLittleEndian(wav, CHANNELS, 2);
  AppendLittleEndian(wav, SAMPLE_RATE, 4);
  AppendLittleEndian(wav, SAMPLE_RATE * FRAME_BYTES, 4);
  AppendLittleEndian(wav, FRAME_BYTES, 2);
  AppendLittleEndian(wav, 8 * SAMPLE_BYTES, 2);
  wav += "data";
  AppendLittleEndian(wav, dataBytes, 4);
  for (const StereoSample sample : sound) {
    for (const float value : {sample.left, sample.right}) {
      const long level =
          std::lround(std::clamp(value, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max());
      AppendLittleEndian(wav, level, SAMPLE_BYTES);
    }
  }
  return wav;
}

}  // namespace magpie::bake
