// Groups the runs of a frame into draw calls. A costlier way of drawing can draw everything that a cheaper
// one can, so a run gets a call of its own only when it covers enough pixels to pay for it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace magpie {

struct Batch {
  // Cheapest first.
  enum class Way { Opaque, Blended, Textured };

  Way way = Way::Opaque;
  uint32_t runCount = 0;
  // Known once the frame's geometry is made.
  uint32_t indexCount = 0;
  // Some texture of it has a shade.
  bool isShaded = false;
  // The whole pixels of the viewport that nothing drawn later hides; it may be empty.
  Rect scissor;
};

// Refills `batches`.
void PlanBatches(const DrawList::Picture& picture, std::vector<Batch>& batches);

}  // namespace magpie
