// The game builds the names of some strings and pictures from the ids in its tables, so a new row needs them.
#pragma once

namespace magpie::bake {

class Job;

// Reports each of them that is missing. It reads the assets of the earlier stages.
void CheckTableNames(Job& job);

}  // namespace magpie::bake
