// Divides the layers of the array texture into slots, and decides which page gets which.
//
// The texture has no mipmaps: on a software rasteriser choosing and mixing levels for each pixel more than
// doubles the cost of a frame, and a flat picture needs only one level anyway. So each detail level of a page
// takes a slot of its own, a layer or a tile of one, and only the levels in use need to be there.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace magpie {

class PageSlots {
public:
  // Room for 19 pages at full size and 28, 48, 64 and 255 at the levels below; 4 MB a layer.
  static constexpr std::array<int, DrawList::DETAIL_LEVELS> LAYERS_BY_LEVEL{19, 7, 3, 1, 1};

  struct Slot {
    // In the array texture's pixels.
    int layer = 0;
    int x = 0;
    int y = 0;
    int side = 0;

    const Texture* page = nullptr;
    // Whether the page's pixels are there yet.
    bool isFilled = false;
    int64_t lastUsedFrame = INT64_MIN;
  };

  PageSlots();

  int LayerCount() const { return _layerCount; }
  // A small slot that no page ever gets.
  const Slot& Spare() const { return _spare; }

  // Null when the page has no slot at that level.
  Slot* Find(const Texture& page, int level);
  // Gives the page the slot of that level that has gone unused longest, still unfilled. Null when all have
  // been used since the given frame.
  Slot* Claim(const Texture& page, int level, int64_t unusedSince);

private:
  std::array<std::vector<Slot>, DrawList::DETAIL_LEVELS> _slots;
  Slot _spare;
  int _layerCount = 0;
};

}  // namespace magpie
