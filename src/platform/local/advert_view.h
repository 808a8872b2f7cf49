// The root of a local advert's template. Each child of its node "creatives" advertises one product, and one
// of them shows at a time.
#pragma once

#include <cstddef>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace magpie {

class AdvertView : public Component {
public:
  // Any number will do: the creatives come round in turn.
  void ShowCreative(std::size_t turn) const;
  // What shows where the creative does not.
  void SetBackgroundColor(Color color) const;

  // The player has touched the creative.
  Event<> onClicked;

protected:
  void OnCreated() override;

private:
  Node* _creatives = nullptr;
};

}  // namespace magpie
