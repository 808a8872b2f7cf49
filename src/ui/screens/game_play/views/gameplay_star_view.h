// The stars that the daily event's run would earn if it ended now.
#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/component.h"

namespace magpie {

class Toggle;

class GameplayStarView final : public Component {
public:
  // For a run that has lasted so long.
  void UpdateUI(std::int64_t seconds);

private:
  void OnCreated() override;

  std::array<Toggle*, 3> _stars{};
};

}  // namespace magpie
