// A view that is the whole screen. It fades in and out.
#pragma once

#include "engine/ui/navigation/stacked_view.h"

namespace magpie {

class Screen : public StackedView {
public:
  Screen() : StackedView(Transition::Fade) {}
};

}  // namespace magpie
