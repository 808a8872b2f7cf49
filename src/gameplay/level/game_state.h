// Where a level stands.
#pragma once

#include <cstdint>

namespace magpie {

enum class GameState : uint8_t { LOADING = 0, PLAY = 1, PAUSE = 2, TIMEUP = 3, WIN = 4 };

}  // namespace magpie
