/*
 * Lays out a fixed set of square slots and reassigns them by when they were last used.
 */
#include "platform/gles/page_slots.h"

#include "engine/assets/texture.h"

namespace magpie {

PageSlots::PageSlots() {
  for (size_t level = 0; level < _slots.size(); ++level) {
    const int side = Texture::SIZE >> level;
    for (int i = 0; i < LAYERS_BY_LEVEL[level]; ++i, ++_layerCount) {
      for (int y = 0; y < Texture::SIZE; y += side) {
        for (int x = 0; x < Texture::SIZE; x += side) _slots[level].push_back({_layerCount, x, y, side});
      }
    }
  }
  // The coarsest level gives up its last tile, so neither Find nor Claim can reach it.
  _spare = _slots.back().back();
  _slots.back().pop_back();
}

PageSlots::Slot* PageSlots::Find(const Texture& page, int level) {
  const auto found = std::ranges::find(_slots[level], &page, &Slot::page);
  return found == _slots[level].end() ? nullptr : &*found;
}

PageSlots::Slot* PageSlots::Claim(const Texture& page, int level, int64_t unusedSince) {
  // Slots that were never used hold INT64_MIN and go first. The caller has to set lastUsedFrame on
  // what it gets, or the next claim at this level picks the same slot again.
  Slot& slot = *std::ranges::min_element(_slots[level], {}, &Slot::lastUsedFrame);
  if (slot.lastUsedFrame >= unusedSince) return nullptr;
  slot.page = &page;
  slot.isFilled = false;
  return &slot;
}

}  // namespace magpie
