/*
 * Gives a step its inputs and takes its outputs, noting both in a Record. Reads go through Fetch,
 * which has DependOn store a fingerprint before the workspace hands over the bytes; Write stores a
 * checksum before the file is made. One mutex guards the record and the faults, because bodies run
 * by ForEach may use the same job at once.
 */
#include "bake/pipeline/job.h"

#include <utility>

#include "bake/pipeline/files.h"
#include "bake/pipeline/words.h"
#include "engine/assets/checksum.h"

namespace magpie::bake {

std::string Job::Read(std::string_view path) {
  return Fetch({Input::Kind::Content, std::string(path)});
}

bool Job::Exists(std::string_view path) {
  const Input input{Input::Kind::Content, std::string(path)};
  // The input is noted whatever the answer, so a step that found no file still depends on that
  // path.
  DependOn(input);
  return _workspace.Fetch(input).has_value();
}

std::vector<std::string> Job::List(std::string_view folder, std::string_view ending) {
  // The whole list is one input, handed over as text with a path on each line.
  return Split(Fetch({Input::Kind::ContentList, std::string(folder), std::string(ending)}), "\n");
}

std::string Job::ReadFont(std::string_view path) {
  return Fetch({Input::Kind::Font, std::string(path)});
}

const PicturePackage& Job::Pictures() {
  // Whichever pictures are used, the step depends on the package as a whole.
  DependOn({Input::Kind::Picture, PicturePackage::FILE_NAME});
  return _workspace.pictures;
}

std::vector<std::string> Job::ListAssets(std::string_view ending) {
  return Split(Fetch({Input::Kind::AssetList, "", std::string(ending)}), "\n");
}

std::string Job::ReadAsset(std::string_view file) {
  return Fetch({Input::Kind::Asset, std::string(file)});
}

void Job::Write(std::string_view file, std::string_view bytes) {
  const std::uint64_t checksum = Checksum(bytes);
  {
    const std::scoped_lock lock(_mutex);
    // The name is claimed before anything is written, so a second writer fails without touching
    // the first one's file, even if the bytes are equal.
    if (!_record.outputs.emplace(file, checksum).second) throw BakeError(file, "two sources make this asset");
  }
  WriteFile(_workspace.folders.assets / file, bytes);
}

void Job::Report(const std::exception& fault) {
  const std::scoped_lock lock(_mutex);
  _faults.emplace_back(fault.what());
}

void Job::Check(std::string_view where, const std::function<void()>& action) {
  try {
    // Blaming turns other standard exceptions into a BakeError, so the one catch below is enough
    // for them.
    Blaming(where, action);
  } catch (const BakeError& fault) {
    Report(fault);
  }
}

void Job::ForEach(std::size_t count, const std::function<void(std::size_t)>& body) {
  _workspace.workers.ForEach(count, body);
}

void Job::DependOn(const Input& input) {
  const std::uint64_t fingerprint = _workspace.Fingerprint(input);
  const std::scoped_lock lock(_mutex);
  // emplace keeps the first fingerprint when an input is read again, so a change during the step
  // does not hide behind the newer one.
  _record.inputs.emplace(input, fingerprint);
}

std::string Job::Fetch(const Input& input) {
  // The fingerprint comes first: a file that is saved in between then counts as changed at the next bake.
  DependOn(input);
  std::optional<std::string> bytes = _workspace.Fetch(input);
  if (!bytes) throw BakeError(input.path, "no such file");
  return std::move(*bytes);
}

}  // namespace magpie::bake
