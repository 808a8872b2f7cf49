// One star of the rating dialog.
#pragma once

#include <algorithm>

#include "engine/scene/component.h"

namespace magpie {

class RatingItemView final : public Component {
public:
  static constexpr int MAX_STARS = 5;

  // Counts from 0, from the left.
  int StarIndex() const { return _starIndex; }
  void SetStarIndex(int starIndex) { _starIndex = std::clamp(starIndex, 0, MAX_STARS - 1); }
  void SetActiveHighLight(bool isLit) { _highLight->SetActive(isLit); }

private:
  void OnCreated() override { _highLight = Find("highLight"); }

  Node* _highLight = nullptr;
  int _starIndex = 0;
};

}  // namespace magpie
