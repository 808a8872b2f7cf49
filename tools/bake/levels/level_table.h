// What the table of levels makes the game ask for, and the check that all of it is there.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "player_state/tables/level_data.h"

namespace magpie::bake {

class Job;

std::vector<LevelData::LevelEntry> ReadLevelRows(Job& job);

// The sprites of "atlas_home_level" that show the level.
std::set<std::string> LevelCardNames(const LevelData::LevelEntry& row);

// Reports every level that the game can ask for and that has no row, every row without its layout, and every
// layout without a row. It reads the assets of the earlier stages.
void CheckLevelTable(Job& job);

}  // namespace magpie::bake
