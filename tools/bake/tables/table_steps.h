// Checks each designer table, content/tables/<Class>.csv, and stores it under its asset key. The step fails
// for a table that is missing or unknown, a bad cell, and a pack that the catalogue and its table disagree
// about.
#pragma once

namespace magpie::bake {

class Pipeline;

void AddTableStep(Pipeline& pipeline);

}  // namespace magpie::bake
