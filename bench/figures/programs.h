// Measures other programs: the bare window, and the start of the real game. Everything here throws
// std::runtime_error when a program does not answer.
#pragma once

namespace magpie::bench {

struct Floor {
  double frameMilliseconds = 0;
  double peakMegabytes = 0;

  // Runs the bare window for a moment.
  static Floor Measure();
};

struct Start {
  // From the launch to the first picture.
  double milliseconds = 0;
  // In the second after that.
  int framesWhileMinimised = 0;

  static Start OfBareWindow();
  // As a fresh install.
  static Start OfGame();
};

}  // namespace magpie::bench
