// The folder that holds the player's files, claimed for this process for as long as the object lives. The
// system drops the claim when the process ends, however it ends.
#pragma once

#include <filesystem>

namespace magpie {

class DataFolder {
public:
  // magpie/ in $XDG_DATA_HOME, or else in ~/.local/share. Throws when neither is known.
  static std::filesystem::path DefaultPath();

  // Creates the folder. Throws when it cannot, or when another copy of the game is using it.
  explicit DataFolder(std::filesystem::path path);
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path SaveFile() const { return _path / "save.db"; }

private:
  std::filesystem::path _path;
  int _descriptor = -1;
};

}  // namespace magpie
