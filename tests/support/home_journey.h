// A journey of a returning player, who starts on the home screen.
#pragma once

#include "support/level_journey.h"

namespace magpie {

class HomeJourney : public LevelJourney {
protected:
  // Gives that story map a progress of ten made-up targets, which is enough for the home screen but not for
  // play.
  static void BeginMap(int mapId, int remaining) {
    const auto progress = std::make_shared<PlayerProgressData>(mapId);
    progress->AddObjectRequirement({.ObjectId = 10001, .Number = 10});
    for (int idOnMap = 0; idOnMap < remaining; ++idOnMap) progress->TargetObjects[idOnMap].IdOnMap = idOnMap;
    Data().Level.LevelClassicProgresses[mapId] = progress;
  }

  // From the game's start, as a player who has found six tenths of that level's map.
  void ArriveHome(int level = 1) {
    WaitForScreen("screen_splash_art");
    Data().Level.Level = level;
    BeginMap(level, 4);
    RunUntil([&] { return HasButton("btnHome"); });
  }

  // Presses a button of the bottom bar and lets the pages come to rest.
  void OpenTab(std::string_view button) {
    PressButton(button);
    RunSeconds(0.5);
  }
};

}  // namespace magpie
