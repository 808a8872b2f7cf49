// All that the tool knows of the game's own classes.
#pragma once

#include <string>
#include <vector>

namespace magpie::playtest {

struct Snapshot;

// These start what they ask for; it takes frames to come about. They throw when the game has not got far
// enough, or has no such thing.
void PlayLevel(int levelType, int levelId);
void OpenDialog(const std::string& key, const std::vector<int>& arguments);

// Fills in the level, the wallet and the targets. It creates no shared instance, so looking changes nothing.
void DescribeGame(Snapshot& snapshot);

}  // namespace magpie::playtest
