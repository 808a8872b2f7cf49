// A room around a sound.
#pragma once

#include "bake/audio/sound.h"

namespace magpie::bake {

// Adds echoes, at `level` beside the dry sound, that fall by 60 dB in `decay` seconds. The sound is taken to
// be a loop, so the echoes of its end ring on into its start; end it with silence where that is not wanted.
void AddReverb(Sound& sound, double level, double decay);

}  // namespace magpie::bake
