// An arrow, the child "arrow", that points at one of two preset places. No level uses it at present.
//
// Attributes: screw and boardHole, the arrow's local position for each.
#pragma once

#include "engine/scene/component.h"
#include "foundation/messaging/subscription.h"

namespace magpie {

enum class TargetTutorial { Screw = 0, BoardHole = 1, None = 2 };

class Tutorial final : public Component {
public:
  // None hides the arrow.
  void UpdateState(TargetTutorial target);

  // For whatever drives the arrow from the bus; it ends when the component is disabled.
  ISubscription Subscription;

private:
  void Configure(const Attributes& attributes) override;
  void OnCreated() override { _arrow = Find("arrow"); }
  void OnDisable() override { Subscription.Dispose(); }

  Node* _arrow = nullptr;
  Vec2 _screwPosition{0};
  Vec2 _boardHolePosition{0};
};

}  // namespace magpie
