// A dialog: a view over a backdrop that keeps pointers from everything behind. It pops in and out.
#pragma once

#include "engine/ui/navigation/stacked_view.h"

namespace magpie {

class Modal : public StackedView {
public:
  Modal() : StackedView(Transition::Pop) {}
};

}  // namespace magpie
