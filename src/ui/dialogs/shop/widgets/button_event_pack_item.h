// Marks the button of an event pack. It has no behaviour, and no screen shows it at present.
#pragma once

#include "engine/scene/component.h"

namespace magpie {

class ButtonEventPackItem final : public Component {};

}  // namespace magpie
