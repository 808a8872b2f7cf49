// Small WAV files for the tests of sound.
#pragma once

#include <cstdint>
#include <string>

namespace magpie {

// The bytes of a file with that many frames of one low level.
inline std::string Wav(int frames, int channels = 2, int sampleRate = 44'100, int bits = 16) {
  const auto number = [](std::uint32_t value, std::size_t bytes) {
    return std::string(reinterpret_cast<const char*>(&value), bytes);
  };
  const auto chunk = [&](const char* tag, const std::string& body) {
    return tag + number(body.size(), 4) + body;
  };
  const int frameBytes = channels * bits / 8;
  const std::string format = number(1, 2) + number(channels, 2) + number(sampleRate, 4) +
                             number(sampleRate * frameBytes, 4) + number(frameBytes, 2) + number(bits, 2);
  return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", std::string(frames * frameBytes, 1)));
}

}  // namespace magpie
