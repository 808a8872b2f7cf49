// Makes the layouts of the levels that play on a world.
#pragma once

namespace magpie::bake {

class Job;

// Writes "scriptable_level_<type>_<map>_<variant>.layout" for each level of content/levels/<world>.xml, and
// reports to the job every rule that one of them breaks.
void WriteLayouts(Job& job, int worldId);

}  // namespace magpie::bake
