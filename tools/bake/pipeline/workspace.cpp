/*
 * Reads what the steps depend on and reduces it to checksums. Fetch does the reading; Fingerprint
 * calls it and, under the mutex, remembers the results for sources. Those for assets are measured
 * afresh on each call, since finishedAssets can grow between two calls.
 */
#include "bake/pipeline/workspace.h"

#include <utility>

#include "bake/pipeline/files.h"
#include "engine/assets/checksum.h"

namespace magpie::bake {

// Reads the folders member, not the moved-from parameter, and so relies on folders being declared
// before pictures.
Workspace::Workspace(Folders where, int threads)
    : folders(std::move(where)), workers(threads), pictures(folders.pictures / PicturePackage::FILE_NAME) {}

std::optional<std::string> Workspace::Fetch(const Input& input) const {
  std::string list;
  switch (input.kind) {
    case Input::Kind::Content:
      return ReadFile(folders.content / input.path);
    case Input::Kind::Picture:
      return ReadFile(folders.pictures / input.path);
    case Input::Kind::Font:
      return ReadFile(folders.fonts / input.path);
    case Input::Kind::Asset:
      // A file that is on disk but not in finishedAssets counts as missing.
      return finishedAssets.contains(input.path) ? ReadFile(folders.assets / input.path) : std::nullopt;
    case Input::Kind::ContentList:
      for (const std::string& file : ListFiles(folders.content / input.path, input.ending)) {
        list += input.path + '/' + file + '\n';
      }
      break;
    case Input::Kind::AssetList:
      for (const std::string& file : finishedAssets) {
        if (file.ends_with(input.ending)) list += file + '\n';
      }
      break;
  }
  return list;
}

std::uint64_t Workspace::Fingerprint(const Input& input) {
  const auto measure = [&] {
    const std::optional<std::string> bytes = Fetch(input);
    return bytes ? Checksum(*bytes) : 0;
  };
  if (input.kind == Input::Kind::Asset || input.kind == Input::Kind::AssetList) return measure();

  const std::scoped_lock lock(_mutex);
  // A new entry starts at 0. The lock is held until it is measured, so a second thread that asks
  // for the same input waits and never sees that 0.
  const auto [entry, isNew] = _sourceFingerprints.try_emplace(input);
  if (isNew) entry->second = measure();
  return entry->second;
}

}  // namespace magpie::bake
