// All that the tool knows of the game's own classes.
#pragma once

#include <string>
#include <vector>

namespace magpie::playtest {

struct Snapshot;

// Whether the player's state is loaded and the interface is up.
bool HasStarted();

// These start what they ask for; it takes frames to come about. They throw when the game has not got far
// enough, or has no such thing.
void PlayLevel(int levelType, int levelId);
void OpenDialog(const std::string& key, const std::vector<int>& arguments);

// Fills in the views, the wallet, the level and the targets. Looking must change nothing, so it asks for no
// shared instance that the game has not made yet.
void DescribeGame(Snapshot& snapshot);

}  // namespace magpie::playtest
