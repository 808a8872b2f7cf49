#include "engine/assets/asset.h"

#include <fstream>
#include <stdexcept>

namespace magpie {

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  std::string bytes(error ? 0 : size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (error || !file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    throw std::runtime_error("Cannot read " + path.string());
  }
  return bytes;
}

}  // namespace magpie
