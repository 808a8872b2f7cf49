// The overlays. Several can be shown at once, the later over the earlier, and none waits for another.
#pragma once

#include "engine/ui/navigation/activity.h"
#include "engine/ui/navigation/view_container.h"

namespace magpie {

class ActivityContainer final : public ViewContainer {
public:
  // Fails when the overlay cannot be loaded or initialised, and is cancelled when it goes before it has
  // entered.
  Task<> Show(ViewOptions options, ViewArgs args = {});
  // Destroys the overlay after its exit. Nothing happens for one that is gone or already leaving.
  Task<> Hide(Handle<Activity> activity, bool playAnimation);
  // Destroys every overlay at once. One whose template is still loading comes all the same.
  void Clear();
};

}  // namespace magpie
