// A baked picture. Each detail level lies in its atlas's pixel file as a Zstandard frame of its own, so that
// it can be fetched alone, within the frame that first shows it: premultiplied RGBA, top row first, inside a
// border that continues its edge for the filter.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/texture.h"

namespace magpie {

class StoredTexture final : public Texture {
public:
  static constexpr int BORDER = 1;

  // Open for as long as its textures live.
  struct File {
    explicit File(const std::filesystem::path& path) : path(path), stream(path, std::ios::binary) {}

    std::filesystem::path path;
    std::ifstream stream;
  };
  // Where each level starts in the file, and where the last one ends.
  using Offsets = std::array<uint32_t, DETAIL_LEVELS + 1>;

  // The pixels, with the border, that a side of the picture has at that level.
  static constexpr int StoredSide(int side, int level) { return ((side - 1) >> level) + 1 + 2 * BORDER; }

  StoredTexture(int width, int height, File& file, const Offsets& offsets)
      : Texture(width, height), _file(file), _offsets(offsets) {}

  const StoredTexture* AsStored() const override { return this; }

  const std::filesystem::path& Path() const { return _file.path; }
  // Refills `bytes` with the level as it is stored; with nothing when the file cannot be read.
  void Read(int level, std::string& bytes) const;

private:
  File& _file;
  Offsets _offsets;
};

}  // namespace magpie
