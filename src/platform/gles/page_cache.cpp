/*
 * Keeps the pages that frames show in slots of one array texture. Prepare lists the pages and
 * detail levels a frame needs, claims slots for them, uploads glyph coverage at once and asks the
 * reader for the rest. Results are taken in a few at a time, or all when the caller is willing to
 * wait, and each fills every level it can get a slot for. Until a level arrives, Locate offers the
 * nearest one that is filled.
 */
#include "platform/gles/page_cache.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/coverage_texture.h"

namespace magpie {
namespace {

constexpr int PAGE_UPLOADS_PER_FRAME = 2;
// Pixels that no frame has asked for yet only take the place of those that have not been shown for this long.
constexpr int64_t STALE_FRAMES = 120;

void Upload(const PageSlots::Slot& slot, const PixelArea& area, const std::vector<ColorBytes>& pixels) {
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, slot.x + area.x, slot.y + area.y, slot.layer, area.width,
                  area.height, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void Fill(const PageSlots::Slot& slot, const std::vector<ColorBytes>& pixels) {
  Upload(slot, {.width = slot.side, .height = slot.side}, pixels);
}

}  // namespace

PageCache::PageCache() {
  glGenTextures(1, &_texture);
  glBindTexture(GL_TEXTURE_2D_ARRAY, _texture);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, Texture::SIZE, Texture::SIZE, _slots.LayerCount());
  if (glGetError() != GL_NO_ERROR) {
    // The destructor does not run when the constructor throws, so the texture is deleted here.
    glDeleteTextures(1, &_texture);
    throw std::runtime_error("The graphics driver has no room for the game's pictures");
  }
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  _staging.assign(White().side * White().side, std::bit_cast<ColorBytes>(Pack(Color::White())));
  Fill(White(), _staging);
}

PageCache::~PageCache() {
  glDeleteTextures(1, &_texture);
}

void PageCache::ReadAhead(const Texture& page) {
  // PageOf creates the entry, so asking again for the same page sends no second request.
  if (!_pages.contains(&page)) _reader.Request(*PageOf(page).texture, PageReader::Urgency::Ahead);
}

PageCache::Status PageCache::Prepare(std::span<const DrawList::Run> runs, Patience patience) {
  ++_frame;
  _hasChanged = false;
  ListNeeds(runs);
  ClaimSlots();

  for (const Need& need : _needs) {
    if (!need.slot) continue;
    // Marks the slot as filled, which keeps glyphs from being requested from the reader below.
    if (const CoverageTexture* coverage = need.page->AsCoverage()) UploadCoverage(*coverage, *need.slot);
    if (!need.slot->isFilled) _reader.Request(*need.page, PageReader::Urgency::Now);
  }
  if (patience == Patience::WaitForAll) {
    while (IsWaiting()) Receive(_reader.WaitAndTake().value());
  } else {
    // The limit spreads the cost of many new pages over several frames.
    for (int i = 0; i < PAGE_UPLOADS_PER_FRAME; ++i) {
      if (const auto result = _reader.Take()) Receive(*result);
    }
  }

  // A gap is a readable page that has a slot but no filled level at all. Needs that got no slot do
  // not count.
  const bool hasGaps = std::ranges::any_of(_needs, [this](const Need& need) {
    return need.slot && !PageOf(*need.page).isUnreadable && !Locate(*need.page, need.level);
  });
  return {.hasChanged = _hasChanged, .hasGaps = hasGaps};
}

const PageSlots::Slot* PageCache::Locate(const Texture& page, int level) {
  for (int distance = 0; distance < DrawList::DETAIL_LEVELS; ++distance) {
    // The finer level goes first at each distance: for level 1 the order is 1, 0, 2.
    for (const int candidate : {level - distance, level + distance}) {
      if (candidate < 0 || candidate >= DrawList::DETAIL_LEVELS) continue;
      const PageSlots::Slot* slot = _slots.Find(page, candidate);
      if (slot && slot->isFilled) return slot;
    }
  }
  return nullptr;
}

PageCache::Page& PageCache::PageOf(const Texture& texture) {
  Page& page = _pages[&texture];
  // Sharing ownership keeps the texture alive, so that its address stays valid as the key.
  if (!page.texture) page.texture = texture.shared_from_this();
  return page;
}

void PageCache::ListNeeds(std::span<const DrawList::Run> runs) {
  _needs.clear();
  for (const DrawList::Run& run : runs) {
    const auto isSame = [&](const Need& need) {
      return need.page == run.texture && need.level == run.detailLevel;
    };
    if (!run.texture || std::ranges::any_of(_needs, isSame)) continue;
    Page& page = PageOf(*run.texture);
    // Noted for unreadable pages too, though they get no need and so no slot.
    page.lastShownFrame = _frame;
    if (!page.isUnreadable) _needs.push_back({run.texture, run.detailLevel});
  }
}

void PageCache::ClaimSlots() {
  const auto use = [this](Need& need, PageSlots::Slot* slot) {
    need.slot = slot;
    // Marks the slot as taken for this frame, so that a later claim does not give it to another
    // page.
    if (slot) slot->lastUsedFrame = _frame;
  };
  const auto findOrClaim = [&](Need& need, int level) {
    PageSlots::Slot* slot = _slots.Find(*need.page, level);
    use(need, slot ? slot : _slots.Claim(*need.page, level, _frame));
  };

  // Glyphs go first, since they have no coarser level to fall back on. Then the pages that have their slots
  // keep them, so that a crowded frame does not read the same pages over and over.
  for (Need& need : _needs) {
    if (need.page->AsCoverage()) findOrClaim(need, 0);
  }
  for (Need& need : _needs) use(need, _slots.Find(*need.page, need.level));
  for (Need& need : _needs) {
    if (need.page->AsCoverage()) continue;
    // If no slot is free at the wanted level, the next coarser one is tried, and so on. When all
    // fail the need stays without a slot for this frame.
    for (int level = need.level; !need.slot && level < DrawList::DETAIL_LEVELS; ++level)
      findOrClaim(need, level);
  }
}

bool PageCache::IsWaiting() const {
  return std::ranges::any_of(_needs, [this](const Need& need) {
    // Leaving out unreadable pages lets the wait for all end when a read fails.
    return need.slot && !need.slot->isFilled && !_pages.at(need.page).isUnreadable;
  });
}

void PageCache::Receive(const PageReader::Result& result) {
  Page& page = PageOf(*result.texture);
  if (!result.error.empty()) {
    Log::Error(result.error);
    // From the next frame on ListNeeds passes the page over, so the error is not met again every
    // frame.
    page.isUnreadable = true;
    return;
  }
  for (int level = 0; level < DrawList::DETAIL_LEVELS; ++level) {
    PageSlots::Slot* slot = _slots.Find(*result.texture, level);
    // At frame 500 the limit passed is 380, so levels that nobody asked for do not push out what
    // was shown recently.
    if (!slot) slot = _slots.Claim(*result.texture, level, _frame - STALE_FRAMES);
    if (!slot || slot->isFilled) continue;
    Fill(*slot, result.image.levels[level]);
    slot->isFilled = true;
    // Counts as used now, or a slot filled ahead of need could be claimed again right away.
    slot->lastUsedFrame = _frame;
  }
  // A page read ahead changes nothing on the screen, so it does not call for a new drawing.
  _hasChanged |= page.lastShownFrame == _frame;
}

void PageCache::UploadCoverage(const CoverageTexture& texture, PageSlots::Slot& slot) {
  Page& page = PageOf(texture);
  // A slot that is new to the page, or a texture that has started over, needs all its areas again.
  if (!slot.isFilled || page.generation != texture.Generation()) page.uploadedAreas = 0;
  page.generation = texture.Generation();
  slot.isFilled = true;

  // Only what was written since the last upload: with five areas and three uploaded, the last two.
  for (const PixelArea& area : texture.WrittenAreas().subspan(page.uploadedAreas)) {
    _staging.clear();
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (const uint8_t coverage : texture.Row(y).subspan(area.x, area.width)) {
        // Coverage in all four channels is white already multiplied by its alpha, as the
        // renderer's blending expects.
        _staging.push_back({coverage, coverage, coverage, coverage});
      }
    }
    Upload(slot, area, _staging);
    _hasChanged = true;
  }
  page.uploadedAreas = texture.WrittenAreas().size();
}

}  // namespace magpie
