// Stereo samples while they are being worked on; 1 is full scale.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace magpie::bake {

constexpr int SAMPLE_RATE = 44100;

struct StereoSample {
  float left = 0;
  float right = 0;
};

using Sound = std::vector<StereoSample>;

std::size_t ToSamples(double seconds);
double FromDecibels(double decibels);

// Adds `part` to `mix` from a sample on. What runs over the end continues at the start, as it does in a loop.
void MixInto(Sound& mix, const Sound& part, std::size_t start = 0);

// Scales the sound so that its largest sample is `peak`. Throws std::runtime_error for silence.
void Normalise(Sound& sound, double peak);

// Cuts off the end that nobody hears, and fades what is left to nothing.
void TrimTail(Sound& sound);

// A WAV file with 16 bits a sample.
std::string ToWav(const Sound& sound);

}  // namespace magpie::bake
