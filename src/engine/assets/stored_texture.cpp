/*
 * Fetches single detail levels from the pixel file that an atlas's textures share.
 */
#include "engine/assets/stored_texture.h"

namespace magpie {

void StoredTexture::Read(int level, std::string& bytes) const {
  bytes.resize(_offsets[level + 1] - _offsets[level]);
  // Flags left by an earlier failed read would make this one fail too.
  _file.stream.clear();
  _file.stream.seekg(_offsets[level]);
  if (!_file.stream.read(bytes.data(), std::ssize(bytes))) bytes.clear();
}

}  // namespace magpie
