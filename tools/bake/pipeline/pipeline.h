// Runs the steps of a bake: stage after stage, the steps of a stage side by side, and only those whose inputs
// or outputs have changed since they last succeeded. A step must be a pure function of what it reads through
// its Job (no clock, no unseeded randomness), so that the assets are the same on every machine.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/pipeline/job.h"

namespace magpie::bake {

// A step sees the assets of the stages before its own.
enum class Stage {
  Sources,     // Needs nothing but content.
  Derived,     // Builds on those assets.
  References,  // Names other assets, which therefore must all be there.
};

class Pipeline {
public:
  struct Outcome {
    std::vector<std::string> ran;     // The names of the steps that had work to do.
    std::vector<std::string> faults;  // Empty when the bake succeeded.
  };

  // `tool` is a fingerprint of the bake program: when it changes, every step runs again.
  Pipeline(Folders folders, std::uint64_t tool, int threads);

  // The name is unique and fit for a file name: "atlas_ui".
  void Add(std::string name, Stage stage, std::function<void(Job&)> run);

  // For deciding which steps there are: the names of the folders directly in a content folder, and the paths
  // of the files at any depth below one. Both are sorted.
  std::vector<std::string> Subfolders(std::string_view folder) const;
  std::vector<std::string> List(std::string_view folder, std::string_view ending) const;

  // Call it once. A failed step does not hold up the others of its stage, but the later stages are left out.
  // After a whole bake without faults, the files that no step wrote are gone from the asset folder. With
  // `only`, just the steps whose names start with it may run, and the others' assets stay as they are.
  Outcome Run(std::string_view only = {});

private:
  struct Step {
    std::string name;
    Stage stage;
    std::function<void(Job&)> run;
    Record record;
    std::vector<std::string> faults;
    bool ran = false;
  };

  void Update(Step& step, bool mayRun);
  void RemoveStaleAssets() const;

  Workspace _workspace;
  std::uint64_t _tool;
  std::vector<Step> _steps;
};

}  // namespace magpie::bake
