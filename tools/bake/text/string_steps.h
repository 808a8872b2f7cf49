// Merges the topic files content/strings/<Table>/*.csv into "<Table>.strings", a CSV with the same columns. A
// key used twice, a missing translation, placeholders that differ from the English ones and a character that
// the language's fonts lack all fail the bake.
#pragma once

namespace magpie::bake {

class Pipeline;

void AddStringSteps(Pipeline& pipeline);

}  // namespace magpie::bake
