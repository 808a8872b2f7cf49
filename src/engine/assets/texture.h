// One square page of pictures. The engine only says where its pixels are; the renderer fetches them when it
// needs them, and may forget and fetch them again.
#pragma once

#include <filesystem>
#include <memory>
#include <utility>

namespace magpie {

class Texture : public std::enable_shared_from_this<Texture> {
public:
  static constexpr int SIZE = 1024;

  // A PNG with straight alpha.
  explicit Texture(std::filesystem::path file) : _file(std::move(file)) {}

  const std::filesystem::path& File() const { return _file; }

private:
  std::filesystem::path _file;
};

}  // namespace magpie
