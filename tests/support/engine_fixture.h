// A test of the bare engine: an empty scene, no ports, and a captured log.
#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/log_capture.h"

namespace magpie {

class EngineFixture : public testing::Test {
protected:
  void Step(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) engine->Step();
  }

  LogCapture log;
  std::optional<Engine> engine{std::in_place};
};

}  // namespace magpie
