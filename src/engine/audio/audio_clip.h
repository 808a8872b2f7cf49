// A sound or a piece of music, whole in memory: the asset kind "audio".
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace magpie {

class AudioClip final : public Asset {
public:
  static std::shared_ptr<Asset> Decode(const AssetFile& file) {
    return std::make_shared<AudioClip>(file.bytes);
  }

  // Takes the bytes of a WAV file with 16-bit samples, mono or stereo. Throws for anything else.
  explicit AudioClip(std::string_view wav);

  int Channels() const { return _channels; }
  // Samples a second in each channel.
  int SampleRate() const { return _sampleRate; }
  // The channels are interleaved. Never empty.
  std::span<const std::int16_t> Samples() const { return _samples; }

private:
  void ReadFormat(std::string_view chunk);

  int _channels = 0;
  int _sampleRate = 0;
  std::vector<std::int16_t> _samples;
};

}  // namespace magpie
