#include "platform/gles/batches.h"

#include <utility>

namespace magpie {
namespace {

// The share of the screen from which it pays to do without the texture, and without blending as well. A
// software rasteriser spends about eight times as long on a textured pixel as on an opaque one, and twice on
// a blended one.
constexpr float WORTH_NO_TEXTURE = 0.1f;
constexpr float WORTH_NO_BLENDING = 0.5f;
// Covers that meet may miss each other by a rounding error.
constexpr float SEAM = 0.01f;

// The rows of the viewport that show of a run, between the covers in front of it at the bottom and at the
// top.
Rect Uncovered(const DrawList::Picture& picture, size_t run) {
  Rect rest = picture.viewport;
  for (Rect before; std::exchange(before, rest) != rest;) {
    for (const DrawList::Cover& cover : picture.covers) {
      if (cover.run <= run) continue;
      if (cover.bottom <= rest.min.y + SEAM) rest.min.y = std::max(rest.min.y, cover.top);
      if (cover.top >= rest.max.y - SEAM) rest.max.y = std::min(rest.max.y, cover.bottom);
    }
  }
  return {{rest.min.x, std::floor(rest.min.y + SEAM)}, {rest.max.x, std::ceil(rest.max.y - SEAM)}};
}

void Add(std::vector<Batch>& batches, Batch::Way way, const Rect& scissor, const DrawList::Run& run) {
  if (batches.empty() || batches.back().way != way || batches.back().scissor != scissor) {
    batches.push_back({.way = way, .scissor = scissor});
  }
  ++batches.back().runCount;
  batches.back().isShaded |= run.texture && !run.shade.IsPlain();
}

void AddRuns(std::vector<Batch>& batches, std::span<const DrawList::Run> runs, const Rect& scissor,
             float screenArea) {
  using enum Batch::Way;
  for (auto run = runs.begin(); run != runs.end();) {
    if (run->texture) {
      Add(batches, Textured, scissor, *run++);
      continue;
    }
    auto end = run;
    float area = 0;
    for (; end != runs.end() && !end->texture; ++end) area += end->area;
    const bool isWorthIt = area >= screenArea * WORTH_NO_TEXTURE;
    for (; run != end; ++run) {
      const bool skipsBlending = run->isOpaque && run->area >= screenArea * WORTH_NO_BLENDING;
      Add(batches, skipsBlending ? Opaque : isWorthIt ? Blended : Textured, scissor, *run);
    }
  }
}

}  // namespace

void PlanBatches(const DrawList::Picture& picture, std::vector<Batch>& batches) {
  batches.clear();
  size_t first = 0;
  const auto addUpTo = [&](size_t end) {
    AddRuns(batches, std::span(picture.runs).subspan(first, end - first), Uncovered(picture, first),
            picture.viewport.Area());
    first = end;
  };
  for (const DrawList::Cover& cover : picture.covers) addUpTo(cover.run);
  addUpTo(picture.runs.size());
}

}  // namespace magpie
