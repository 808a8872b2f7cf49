/*
 * Decides for each frame which pictures to bring into the array texture, and at which level.
 * Prepare first notes what is already there, then fetches what is missing, and last copies the new
 * parts of coverage textures; Locate then gives the places to draw from. A place counts as present
 * while its lease matches that of its layer, so emptying a layer drops its pictures without
 * visiting them. Unpacking and coverage copies share one pixel buffer, whose contents last only
 * until the next upload.
 */
#include "platform/gles/texture_cache.h"

#include <limits>
#include <utility>

#include <zstd.h>

#include "engine/assets/stored_texture.h"
#include "engine/core/log.h"
#include "engine/render/coverage_texture.h"

namespace magpie {
namespace {

// About two milliseconds' work: a new screenful is sharp after a handful of frames, and a drag stays far
// below.
constexpr int64_t PIXELS_PER_FRAME = 750'000;
// A picture that comes after those gets this much coarser a level first, at a sixteenth of the cost.
constexpr int STAND_IN_LEVELS = 2;
constexpr size_t RESERVED_PACKED_BYTES = 1 << 20;

// What a level takes up in a layer.
PixelArea AreaOf(const Texture& texture, int level) {
  return {.width = StoredTexture::StoredSide(texture.Width(), level),
          .height = StoredTexture::StoredSide(texture.Height(), level)};
}

}  // namespace

// The pixel buffer covers a whole layer, so any area that fits into one fits here too.
TextureCache::TextureCache()
    : _unpacker(ZSTD_createDCtx(), ZSTD_freeDCtx), _pixels(TextureLayers::SIDE * TextureLayers::SIDE) {
  _packed.reserve(RESERVED_PACKED_BYTES);
}

bool TextureCache::Prepare(std::span<const DrawList::Run> runs, Effort effort) {
  ++_frame;
  _layers.BeginFrame();
  _pixelsLeft = effort == Effort::OneFrame ? PIXELS_PER_FRAME : std::numeric_limits<int64_t>::max();
  _hasFetched = false;

  bool isAllThere = true;
  // This pass has to finish before anything is fetched: the pixel counts it gathers tell
  // EmptyALayer which layers this frame can spare.
  for (const DrawList::Run& run : runs) {
    if (!run.texture) continue;
    const std::optional<int> level = NearestLevel(*run.texture, run.detailLevel);
    if (level) NoteShown(*run.texture, *level);
    isAllThere &= level == run.detailLevel;
  }
  // A layer that is emptied for one picture may take another of this frame with it.
  for (bool isDue = !isAllThere; isDue; isDue = std::exchange(_hasEmptied, false)) FetchMissing(runs);

  // Fetch only finds room for a coverage texture; its pixels come from here, and do not count
  // against the frame's allowance.
  for (const DrawList::Run& run : runs) {
    if (const CoverageTexture* coverage = run.texture ? run.texture->AsCoverage() : nullptr) {
      CopyNewAreas(*coverage);
    }
  }
  return _hasFetched;
}

std::optional<TextureCache::Mapping> TextureCache::Locate(const Texture& texture, int level) const {
  constexpr float SIDE = TextureLayers::SIDE;
  const std::optional<int> found = NearestLevel(texture, level);
  if (!found) return std::nullopt;
  const Texture::Place& place = texture.PlaceOf(*found);
  // Skips the border that surrounds the stored pixels. The size is not rounded to whole pixels: a
  // width of 101 at level 2 spans 25.25.
  return Mapping{.corner = (Vec2(place.x, place.y) + float{StoredTexture::BORDER}) / SIDE,
                 .size = texture.Size() / (SIDE * static_cast<float>(1 << *found)),
                 .layer = place.layer};
}

std::optional<int> TextureCache::NearestLevel(const Texture& texture, int level) const {
  for (int distance = 0; distance < Texture::DETAIL_LEVELS; ++distance) {
    // The finer level wins a tie: for level 2 the order is 2, 1, 3, 0, 4, as far as those exist.
    for (const int candidate : {level - distance, level + distance}) {
      if (candidate < 0 || candidate >= Texture::DETAIL_LEVELS) continue;
      if (_layers.Holds(texture.PlaceOf(candidate))) return candidate;
    }
  }
  return std::nullopt;
}

void TextureCache::NoteShown(const Texture& texture, int level) {
  Texture::Place& place = texture.PlaceOf(level);
  // Several runs may show the same picture, but its pixels count once a frame.
  if (std::exchange(place.shownFrame, _frame) == _frame) return;
  const PixelArea area = AreaOf(texture, level);
  _layers.NoteShown(place, area.width * area.height);
}

// Front to back, since the interface is looked at first.
void TextureCache::FetchMissing(std::span<const DrawList::Run> runs) {
  constexpr int COARSEST = Texture::DETAIL_LEVELS - 1;
  // First every picture without any level gets one, even when the allowance is spent. If there is
  // no room, ever coarser levels are tried.
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    if (!run->texture || NearestLevel(*run->texture, run->detailLevel)) continue;
    if (run->texture->AsCoverage()) {
      Fetch(*run->texture, 0);
      continue;
    }
    int level = std::min(run->detailLevel + (_pixelsLeft > 0 ? 0 : STAND_IN_LEVELS), COARSEST);
    while (level <= COARSEST && !Fetch(*run->texture, level)) ++level;
  }
  // What is left of the allowance goes to pictures drawn from another level than they ask for. It
  // is checked before a fetch, not during it, so the last one may overrun it.
  for (auto run = runs.rbegin(); run != runs.rend() && _pixelsLeft > 0; ++run) {
    if (run->texture && !_layers.Holds(run->texture->PlaceOf(run->detailLevel))) {
      Fetch(*run->texture, run->detailLevel);
    }
  }
}

bool TextureCache::Fetch(const Texture& texture, int level) {
  const PixelArea area = AreaOf(texture, level);
  Texture::Place& place = texture.PlaceOf(level);
  // Emptying a layer may drop pictures already noted in this frame, hence the flag that makes
  // Prepare go round again.
  while (!_layers.Take(area.width, area.height, place)) {
    if (!_layers.EmptyALayer()) return false;
    _hasEmptied = true;
  }
  NoteShown(texture, level);
  if (const StoredTexture* stored = texture.AsStored()) Unpack(*stored, level, area);
  return true;
}

void TextureCache::Unpack(const StoredTexture& texture, int level, const PixelArea& area) {
  const std::span pixels = std::span(_pixels).first(area.width * area.height);
  texture.Read(level, _packed);
  // zstd reports errors as sizes too, so this one comparison catches both damaged data and a wrong
  // length.
  if (ZSTD_decompressDCtx(_unpacker.get(), pixels.data(), pixels.size_bytes(), _packed.data(),
                          _packed.size()) != pixels.size_bytes()) {
    // A damaged picture is uploaded as clear pixels and then counts as present, so it is not read
    // again each frame. Only the first one is logged.
    std::ranges::fill(pixels, ColorBytes{});
    if (!std::exchange(_hasReportedDamage, true)) Log::Error("Cannot read " + texture.Path().string());
  }
  TextureLayers::Upload(texture.PlaceOf(level), area, pixels.data());
  _pixelsLeft -= std::ssize(pixels);
  _hasFetched = true;
}

void TextureCache::CopyNewAreas(const CoverageTexture& texture) {
  const Texture::Place& place = texture.PlaceOf(0);
  if (!_layers.Holds(place)) return;
  Copied& copied = _copied[place.layer];
  // With a new lease or generation, the count of copied areas starts again from zero, and
  // everything written so far is copied.
  if (copied.lease != place.lease || copied.generation != texture.Generation()) {
    copied = {.lease = place.lease, .generation = texture.Generation()};
  }

  for (const PixelArea& area : texture.WrittenAreas().subspan(copied.areas)) {
    auto pixel = _pixels.begin();
    for (int y = area.y; y < area.y + area.height; ++y) {
      // Coverage goes into all four channels, which makes premultiplied white: 128 becomes
      // half-transparent white that a vertex colour can tint.
      for (const uint8_t coverage : texture.Row(y).subspan(area.x, area.width)) {
        *pixel++ = {coverage, coverage, coverage, coverage};
      }
    }
    constexpr int BORDER = StoredTexture::BORDER;
    TextureLayers::Upload(place, {area.x + BORDER, area.y + BORDER, area.width, area.height}, _pixels.data());
    _hasFetched = true;
  }
  copied.areas = texture.WrittenAreas().size();
}

}  // namespace magpie
