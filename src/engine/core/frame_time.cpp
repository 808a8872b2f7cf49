/*
 * Counts frames and adds up scaled steps in state that belongs to the application, so that a new
 * one starts from 0 at normal speed.
 */
#include "engine/core/frame_time.h"

#include "engine/core/app_local.h"

namespace magpie {
namespace {

struct TimeState {
  int64_t frame = 0;
  double now = 0;
  float scale = 1;
};

}  // namespace

int64_t FrameTime::Frame() {
  return AppLocal<TimeState>().frame;
}

double FrameTime::Now() {
  return AppLocal<TimeState>().now;
}

float FrameTime::Delta() {
  return static_cast<float>(STEP * Scale());
}

float FrameTime::Scale() {
  return AppLocal<TimeState>().scale;
}

void FrameTime::SetScale(float scale) {
  AppLocal<TimeState>().scale = scale;
}

void FrameTime::BeginFrame() {
  auto& time = AppLocal<TimeState>();
  ++time.frame;
  // A scale set during a frame changes `Delta` at once, but `Now` only from the next frame on.
  time.now += STEP * time.scale;
}

}  // namespace magpie
