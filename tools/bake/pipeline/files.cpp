/*
 * Reads, writes and lists files on disk for the rest of the bake. Results come in a fixed form,
 * sorted and with '/' between folders, so that they do not depend on the system.
 */
#include "bake/pipeline/files.h"

#include <algorithm>
#include <fstream>

#include "bake/pipeline/bake_error.h"
#include "engine/assets/asset.h"

namespace magpie::bake {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  if (!fs::is_regular_file(path)) return std::nullopt;
  return ReadWholeFile(path);
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // The draft lies beside the target, so the rename stays within one folder and replaces an older
  // file in one go.
  const fs::path draft = path.string() + ".draft";
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  // Closing flushes the buffer, so a full disk may show only now; the check has to come after it.
  file.close();
  if (!file) throw BakeError(path.string(), "cannot be written");
  fs::rename(draft, path);
}

std::vector<std::string> ListFiles(const fs::path& folder, std::string_view ending) {
  std::vector<std::string> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().string().ends_with(ending)) {
      files.push_back(entry.path().lexically_relative(folder).generic_string());
    }
  }
  // The order in which a folder is walked is unspecified.
  std::ranges::sort(files);
  return files;
}

std::string Stem(std::string_view path) {
  return fs::path(path).stem().string();
}

}  // namespace magpie::bake
