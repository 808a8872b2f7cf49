#include "bake/audio/reverb.h"

#include <array>
#include <cmath>

namespace magpie::bake {
namespace {

// In samples. They are primes, so that the echoes never line up into a tone.
constexpr std::array<std::size_t, 8> WALL_DELAYS{1433, 1693, 1979, 2269, 2591, 2917, 3259, 3631};
constexpr std::array<std::size_t, 4> DIFFUSER_DELAYS{149, 211, 379, 557};
constexpr float DIFFUSION = 0.6f;
// The share of a change that survives one reflection; walls swallow the high frequencies first.
constexpr float BRIGHTNESS = 0.55f;
// Keeps the dying echoes clear of the denormal numbers, which are very slow.
constexpr float FLOOR = 1e-20f;

class DelayLine {
public:
  explicit DelayLine(std::size_t samples) : _samples(samples) {}

  float Oldest() const { return _samples[_at]; }
  void Push(float sample) {
    _samples[_at] = sample;
    if (++_at == _samples.size()) _at = 0;
  }

private:
  std::vector<float> _samples;
  std::size_t _at = 0;
};

// A network of delays, each of which feeds all the others.
class Room {
public:
  explicit Room(double decay) {
    for (const std::size_t delay : DIFFUSER_DELAYS) _diffusers.emplace_back(delay);
    for (const std::size_t delay : WALL_DELAYS) {
      _walls.push_back(
          {DelayLine(delay), static_cast<float>(FromDecibels(-60.0 * delay / SAMPLE_RATE / decay))});
    }
  }

  StereoSample Echo(StereoSample dry) {
    float input = (dry.left + dry.right) / _walls.size() + FLOOR;
    for (DelayLine& diffuser : _diffusers) {
      const float delayed = diffuser.Oldest(), stored = input + DIFFUSION * delayed;
      diffuser.Push(stored);
      input = delayed - DIFFUSION * stored;
    }

    float sum = 0;
    for (Wall& wall : _walls) {
      wall.reflection += BRIGHTNESS * (wall.gain * wall.line.Oldest() - wall.reflection);
      sum += wall.reflection;
    }
    StereoSample wet;
    for (std::size_t i = 0; i < _walls.size(); ++i) {
      Wall& wall = _walls[i];
      wall.line.Push(input + wall.reflection - 2 * sum / _walls.size());
      (i % 2 == 0 ? wet.left : wet.right) += i % 4 < 2 ? wall.reflection : -wall.reflection;
    }
    return wet;
  }

private:
  struct Wall {
    DelayLine line;
    float gain;
    float reflection = 0;
  };

  std::vector<DelayLine> _diffusers;
  std::vector<Wall> _walls;
};

}  // namespace

void AddReverb(Sound& sound, double level, double decay) {
  Room room(decay);
  // The room first hears the end of the loop, for as long as any of it could still be ringing.
  const std::size_t lead = ToSamples(2 * decay);
  for (std::size_t i = sound.size() - lead % sound.size(), count = 0; count < lead; ++i, ++count) {
    room.Echo(sound[i % sound.size()]);
  }
  for (StereoSample& sample : sound) {
    const StereoSample wet = room.Echo(sample);
    sample.left += level * wet.left;
    sample.right += level * wet.right;
  }
}

}  // namespace magpie::bake
