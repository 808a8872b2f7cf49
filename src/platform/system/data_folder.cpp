#include "platform/system/data_folder.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/system/environment.h"

namespace magpie {

std::filesystem::path DataFolder::DefaultPath() {
  std::filesystem::path base = EnvironmentVariable("XDG_DATA_HOME");
  if (base.empty()) {
    const std::filesystem::path home = EnvironmentVariable("HOME");
    if (home.empty()) {
      throw std::runtime_error("There is no place for the saves: set HOME or XDG_DATA_HOME");
    }
    base = home / ".local/share";
  }
  return base / "magpie";
}

DataFolder::DataFolder(std::filesystem::path path) : _path(std::move(path)) {
  std::error_code error;
  std::filesystem::create_directories(_path, error);
  if (!error) {
    // A browser that the game starts must not inherit the claim.
    _descriptor = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    error.assign(errno, std::generic_category());
  }
  if (_descriptor < 0) {
    throw std::runtime_error(fmt::format("Cannot use the folder {}: {}", _path.string(), error.message()));
  }
  // A file system without locks fails in another way, and is no reason not to play.
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(_descriptor);
    throw std::runtime_error(fmt::format("Magpie is already running on the saves in {}", _path.string()));
  }
}

DataFolder::~DataFolder() {
  close(_descriptor);
}

}  // namespace magpie
