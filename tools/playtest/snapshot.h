// What a tester can tell about the game at one moment. Points are screen pixels from the top left.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace magpie::playtest {

class Driver;

struct Snapshot {
  struct Level {
    std::string state;
    int type = 0;
    int id = 0;
    int remaining = 0;
    int total = 0;
  };
  struct Camera {
    Vec2 position{0};
    float zoom = 0;
  };
  struct Wallet {
    int coin = 0;
    int energy = 0;
    int find = 0;
    int compass = 0;
    int magnet = 0;
  };
  // One that a tap at its point would press now.
  struct Button {
    std::string name;
    Vec2 point{0};
  };
  struct Text {
    std::string text;
    // False when it overflows its box or lacks a glyph.
    bool fits = true;
    // Its box; min is the top left.
    Rect box;
  };
  // One that is not found yet.
  struct Target {
    int idOnMap = 0;
    // The centre of its tap area, which may lie off screen.
    Vec2 point{0};
    bool selectable = false;
    // The point is on screen, and a tap there would reach the scene.
    bool clear = false;
  };

  // Changes nothing in the game.
  static Snapshot Take(Driver& driver);

  std::int64_t frame = 0;
  std::optional<std::string> screen;
  // Bottom to top.
  std::vector<std::string> dialogs;
  std::vector<std::string> overlays;
  // "interstitial" or "rewarded".
  std::optional<std::string> advert;
  bool banner = false;
  int errors = 0;
  size_t nodes = 0;
  size_t tasks = 0;
  std::optional<Level> level;
  Camera camera;
  Wallet wallet;
  std::vector<Button> buttons;
  std::vector<Text> texts;
  std::vector<Target> targets;
};

}  // namespace magpie::playtest
