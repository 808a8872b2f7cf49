/*
 * Runs the added steps stage by stage and gathers what they made and what went wrong. Within a
 * stage, Update handles the steps in parallel, each touching only its own Step; Run then merges
 * their results on one thread. The assets of skipped steps count as well, from their saved
 * records. The set of finished assets in the workspace drives the search for shared keys and the
 * removal of stale files.
 */
#include "bake/pipeline/pipeline.h"

#include <algorithm>
#include <map>
#include <utility>

#include "bake/pipeline/files.h"

namespace magpie::bake {
namespace {

// The game asks for an asset by its key alone, whatever its kind.
std::vector<std::string> FindSharedKeys(const std::set<std::string>& files) {
  std::vector<std::string> faults;
  std::map<std::filesystem::path, std::string> fileOfKey;
  for (const std::string& file : files) {
    // An atlas's pixels belong to it, and are no asset of their own.
    if (file.ends_with(".pixels")) continue;
    // "click.audio" and "click.atlas" both have the key "click". The set is sorted, so the first
    // name keeps the key and each later one is reported against it.
    const auto [first, isNew] = fileOfKey.emplace(std::filesystem::path(file).replace_extension(), file);
    if (!isNew) faults.push_back(fmt::format("{}: {} has the same key", file, first->second));
  }
  return faults;
}

}  // namespace

Pipeline::Pipeline(Folders folders, std::uint64_t tool, int threads)
    : _workspace(std::move(folders), threads), _tool(tool) {}

void Pipeline::Add(std::string name, Stage stage, std::function<void(Job&)> run) {
  // The name is also that of the record in the journal, where two steps would overwrite each
  // other's.
  if (std::ranges::find(_steps, name, &Step::name) != _steps.end()) {
    throw BakeError(name, "two steps have this name");
  }
  _steps.push_back({std::move(name), stage, std::move(run)});
}

// The names come from the files found, so a folder without a file at any depth is left out.
// "red/a/b.svg" gives "red", and a file directly in the folder gives nothing.
std::vector<std::string> Pipeline::Subfolders(std::string_view folder) const {
  std::set<std::string> names;
  for (const std::string& file : ListFiles(_workspace.folders.content / folder)) {
    if (const auto slash = file.find('/'); slash != std::string::npos) names.insert(file.substr(0, slash));
  }
  return {names.begin(), names.end()};
}

std::vector<std::string> Pipeline::List(std::string_view folder, std::string_view ending) const {
  std::vector<std::string> files = ListFiles(_workspace.folders.content / folder, ending);
  for (std::string& file : files) file = fmt::format("{}/{}", folder, file);
  return files;
}

Pipeline::Outcome Pipeline::Run(std::string_view only) {
  Outcome outcome;
  for (const Stage stage : {Stage::Sources, Stage::Derived, Stage::References}) {
    std::vector<Step*> steps;
    for (Step& step : _steps) {
      if (step.stage == stage) steps.push_back(&step);
    }
    _workspace.workers.ForEach(steps.size(),
                               [&](std::size_t i) { Update(*steps[i], steps[i]->name.starts_with(only)); });

    // Merging in the order of Add keeps the report the same however the threads ran.
    for (const Step* step : steps) {
      if (step->ran) outcome.ran.push_back(step->name);
      outcome.faults.insert(outcome.faults.end(), step->faults.begin(), step->faults.end());
      for (const auto& [file, checksum] : step->record.outputs) {
        // The set is not emptied between runs, so a second Run would report every asset as made
        // twice.
        if (!_workspace.finishedAssets.insert(file).second) {
          outcome.faults.push_back(
              fmt::format("{}: both {} and another step make this asset", file, step->name));
        }
      }
    }
    if (!outcome.faults.empty()) return outcome;
  }
  outcome.faults = FindSharedKeys(_workspace.finishedAssets);
  // Under `only`, a skipped step without a record has no known outputs, and its files would be
  // taken for stale.
  if (only.empty()) RemoveStaleAssets();
  return outcome;
}

void Pipeline::Update(Step& step, bool mayRun) {
  const std::filesystem::path recordFile = _workspace.folders.journal / (step.name + ".json");
  const std::optional<Record> last = Record::Load(recordFile);
  // Loaded even for a step that will not run, since Run needs its outputs.
  if (last) step.record = *last;
  if (!mayRun || (last && last->IsCurrent(_workspace, _tool))) return;

  // The old record goes before the work begins: if the step fails or the program stops halfway,
  // the next bake finds none and runs the step again.
  std::filesystem::remove(recordFile);
  Job job(_workspace);
  job.Check(step.name, [&] { step.run(job); });
  step.ran = true;
  step.record = job.Result();
  step.record.tool = _tool;
  // The set drops repeated faults and sorts them, as parallel bodies may report in any order.
  const std::set<std::string> distinctFaults(job.Faults().begin(), job.Faults().end());
  step.faults.assign(distinctFaults.begin(), distinctFaults.end());
  if (step.faults.empty()) step.record.Save(recordFile);
}

void Pipeline::RemoveStaleAssets() const {
  // ListFiles returns a finished list, so nothing is deleted from a folder while it is being
  // walked.
  for (const std::string& file : ListFiles(_workspace.folders.assets)) {
    if (!_workspace.finishedAssets.contains(file)) std::filesystem::remove(_workspace.folders.assets / file);
  }
}

}  // namespace magpie::bake
