// The game's own time, which advances by one fixed step a frame. For the time of day see the Clock port.
#pragma once

#include <cstdint>

namespace magpie {

class FrameTime {
public:
  static constexpr int FRAMES_PER_SECOND = 60;
  static constexpr double STEP = 1.0 / FRAMES_PER_SECOND;
  // Sums of steps are inexact; moments closer than this count as the same.
  static constexpr double TOLERANCE = 1e-5;

  // The number of frames begun so far.
  static int64_t Frame();
  // Scaled seconds since the application started, and in this frame.
  static double Now();
  static float Delta();

  static float Scale();
  static void SetScale(float scale);

  static void BeginFrame();
};

}  // namespace magpie
