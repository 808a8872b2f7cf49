// The stack of screens.
#pragma once

#include "engine/ui/navigation/screen.h"
#include "engine/ui/navigation/stack_container.h"

namespace magpie {

// Limits a stack to screens; it leaves CreateBackdrop as it is, so its views have no backdrop.
class ScreenContainer final : public StackContainer {
private:
  bool Fits(const View& view) const override { return dynamic_cast<const Screen*>(&view) != nullptr; }
};

}  // namespace magpie
