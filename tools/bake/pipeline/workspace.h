// What all the steps of one bake share. A step sees it through its Job.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bake/pictures/picture_package.h"
#include "bake/pipeline/folders.h"
#include "bake/pipeline/workers.h"

namespace magpie::bake {

// Something that a step looked at, and so depends on.
struct Input {
  enum class Kind { Content, ContentList, Picture, Font, Asset, AssetList };

  Kind kind = Kind::Content;
  std::string path;
  std::string ending;  // Of the names in a list.

  auto operator<=>(const Input&) const = default;
};

class Workspace {
public:
  Workspace(Folders folders, int threads);

  // The bytes of a file, or a list with a line for each name; nothing for a missing file.
  std::optional<std::string> Fetch(const Input& input) const;
  // Changes whenever Fetch would give something else. Safe on any thread.
  std::uint64_t Fingerprint(const Input& input);

  const Folders folders;
  Workers workers;
  PicturePackage pictures;
  std::set<std::string> finishedAssets;  // The files of the stages that are over.

private:
  std::mutex _mutex;
  std::map<Input, std::uint64_t> _sourceFingerprints;
};

}  // namespace magpie::bake
