// One square page of pictures. The engine only says where its pixels are; the renderer fetches them when it
// needs them, and may forget and fetch them again. A texture is owned through std::shared_ptr.
#pragma once

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace magpie {

class CoverageTexture;

class Texture : public std::enable_shared_from_this<Texture> {
public:
  static constexpr int SIZE = 1024;

  // A PNG with straight alpha.
  explicit Texture(std::filesystem::path file) : _file(std::move(file)) {}
  virtual ~Texture() = default;

  const std::filesystem::path& File() const { return _file; }
  // Null unless the pixels are painted while the game runs.
  virtual const CoverageTexture* AsCoverage() const { return nullptr; }

  // Says that the page will be drawn soon, so that the renderer can fetch it ahead of time.
  void Announce() const;
  // The pages announced since the last call.
  static std::vector<std::shared_ptr<const Texture>> TakeAnnounced();

private:
  std::filesystem::path _file;
};

}  // namespace magpie
