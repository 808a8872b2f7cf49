#include "playtest/game_hooks.h"

#include <stdexcept>

#include "playtest/snapshot.h"

namespace magpie::playtest {

void PlayLevel(int /*levelType*/, int /*levelId*/) {
  throw std::runtime_error("The game has no levels yet");
}

void OpenDialog(const std::string& /*key*/, const std::vector<int>& /*arguments*/) {
  throw std::runtime_error("The game has no dialogs yet");
}

void DescribeGame(Snapshot& /*snapshot*/) {}

}  // namespace magpie::playtest
