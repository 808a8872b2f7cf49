// The bake: turns the content folder into the game's assets, redoing only what has changed.
#include <cstdlib>
#include <thread>

#include "bake/pipeline/files.h"
#include "bake/pipeline/pipeline.h"
#include "bake/steps.h"
#include "engine/assets/checksum.h"

namespace magpie::bake {
namespace {

int Bake(std::string_view only) {
  // This path exists on Linux. The checksum covers the program itself, so a rebuilt tool with
  // other bytes hands the pipeline another value.
  const std::optional<std::string> program = ReadFile("/proc/self/exe");
  if (!program) throw std::runtime_error("cannot read its own program file");
  // hardware_concurrency may return 0 when the number is unknown.
  const int threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  Pipeline pipeline(ProjectFolders(), Checksum(*program), threads);
  AddAllSteps(pipeline);

  const Pipeline::Outcome outcome = pipeline.Run(only);
  for (const std::string& fault : outcome.faults) fmt::print(stderr, "error: {}\n", fault);
  // All faults are printed first; a single one makes the exit code a failure, and the list of
  // baked steps is then left out.
  if (!outcome.faults.empty()) return EXIT_FAILURE;
  if (!outcome.ran.empty()) fmt::print("baked {}\n", fmt::join(outcome.ran, ", "));
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace magpie::bake

int main(int argc, char** argv) {
  // Without an argument the prefix is empty, and every name starts with that.
  const std::string_view only = argc > 1 ? argv[1] : "";
  if (argc > 2 || only.starts_with('-')) {
    fmt::print(stderr, "usage: bake [the start of the names of the steps to run, such as atlas_ui]\n");
    return EXIT_FAILURE;
  }
  try {
    return magpie::bake::Bake(only);
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
