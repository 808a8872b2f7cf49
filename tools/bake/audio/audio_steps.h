// Plays each score content/audio/<key>.xml on the shared instruments and records it as "<key>.audio".
#pragma once

namespace magpie::bake {

class Pipeline;

void AddAudioSteps(Pipeline& pipeline);

}  // namespace magpie::bake
