// Keeps what frames show in the array texture: each picture by itself, and only at the detail levels in use.
// A picture is fetched within the frame that first shows it, so none ever comes late. When a frame needs very
// many at once, or there is no room, some are drawn from another level for the time being.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "platform/gles/texture_layers.h"

struct ZSTD_DCtx_s;

namespace magpie {

class TextureCache {
public:
  enum class Effort { OneFrame, Unlimited };

  // Takes a texture's coordinates to those of the array texture.
  struct Mapping {
    Vec2 corner{0};
    Vec2 size{0};
    int layer = 0;
  };

  static constexpr Mapping WHITE{TextureLayers::WHITE / float{TextureLayers::SIDE}, Vec2(0), 0};

  // Throws std::runtime_error when there is no memory for the array texture.
  TextureCache();

  // Begins a frame that shows these runs. True when it has fetched any pixels.
  bool Prepare(std::span<const DrawList::Run> runs, Effort effort);
  // The level nearest to that one that is there, if any is.
  std::optional<Mapping> Locate(const Texture& texture, int level) const;

private:
  std::optional<int> NearestLevel(const Texture& texture, int level) const;
  void NoteShown(const Texture& texture, int level);
  void FetchMissing(std::span<const DrawList::Run> runs);
  bool Fetch(const Texture& texture, int level);
  void Unpack(const StoredTexture& texture, int level, const PixelArea& area);
  void CopyNewAreas(const CoverageTexture& texture);

  // How much of the coverage texture that a layer holds has been copied.
  struct Copied {
    uint32_t lease = 0;
    int generation = 0;
    size_t areas = 0;
  };

  TextureLayers _layers;
  std::array<Copied, TextureLayers::COUNT> _copied;
  std::unique_ptr<ZSTD_DCtx_s, size_t (*)(ZSTD_DCtx_s*)> _unpacker;
  std::string _packed;
  std::vector<ColorBytes> _pixels;
  uint32_t _frame = 0;
  // Of this frame.
  int64_t _pixelsLeft = 0;
  bool _hasFetched = false;
  bool _hasEmptied = false;
  bool _hasReportedDamage = false;
};

}  // namespace magpie
