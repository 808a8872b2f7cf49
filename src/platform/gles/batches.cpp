#include "platform/gles/batches.h"

namespace magpie {
namespace {

// The share of the screen from which it pays to do without the texture, and without blending as well. A
// software rasteriser spends about eight times as long on a textured pixel as on an opaque one, and twice on
// a blended one.
constexpr float WORTH_NO_TEXTURE = 0.1f;
constexpr float WORTH_NO_BLENDING = 0.5f;

void Add(std::vector<Batch>& batches, Batch::Way way, const DrawList::Run& run) {
  if (batches.empty() || batches.back().way != way) batches.push_back({.way = way});
  batches.back().indexCount += run.indexCount;
  batches.back().isShaded |= !run.shade.IsPlain();
}

}  // namespace

void PlanBatches(std::span<const DrawList::Run> runs, float screenArea, std::vector<Batch>& batches) {
  using enum Batch::Way;
  batches.clear();
  for (auto run = runs.begin(); run != runs.end();) {
    if (run->texture) {
      Add(batches, Textured, *run++);
      continue;
    }
    auto end = run;
    float area = 0;
    for (; end != runs.end() && !end->texture; ++end) area += end->area;
    const bool isWorthIt = area >= screenArea * WORTH_NO_TEXTURE;
    for (; run != end; ++run) {
      const bool skipsBlending = run->isOpaque && run->area >= screenArea * WORTH_NO_BLENDING;
      Add(batches, skipsBlending ? Opaque : isWorthIt ? Blended : Textured, *run);
    }
  }
}

}  // namespace magpie
