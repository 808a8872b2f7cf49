// The row of an event's stage marks: the GameplayStageItemViews below it, in their order.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace magpie {

class GameplayStageItemView;

class GameplayStageView final : public Component {
public:
  // Shows that many marks, or all there are, unlit.
  void Setup(int maxStageNumber);
  // Lights the marks up to and with that stage, which counts from 0.
  void UpdateUI(int currentStage);

private:
  void OnCreated() override;

  std::vector<GameplayStageItemView*> _items;
};

}  // namespace magpie
