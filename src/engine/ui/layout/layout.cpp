#include "engine/ui/layout/layout.h"

#include "engine/core/app_local.h"
#include "engine/core/log.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"

namespace magpie {
namespace {

// Laying out resizes rectangles, which asks for another look. Only a layout that contradicts itself needs
// more rounds than this, and it gets them in the next frame.
constexpr int MAX_ROUNDS = 8;

struct LayoutQueue {
  std::vector<Handle<RectTransform>> waiting;
  std::vector<Handle<RectTransform>> running;
};

std::optional<float> FittedSize(const RectTransform& rect, Axis axis) {
  const auto* fitter = rect.GetPart<ContentSizeFitter>();
  return fitter ? fitter->FittedSize(axis) : std::nullopt;
}

void Arrange(RectTransform& rect, Axis axis, bool isPlacedByGroup) {
  if (const std::optional<float> size = isPlacedByGroup ? std::nullopt : FittedSize(rect, axis)) {
    rect.SetSize(axis, *size);
  }
  auto* group = rect.GetPart<LayoutGroup>();
  if (!group) return;
  group->Arrange(axis);
  const Node& node = rect.GetNode();
  for (size_t i = 0; i < node.Children().size(); ++i) {
    RectTransform* child = RectTransform::OfOrNull(*node.Children()[i]);
    if (child) Arrange(*child, axis, LayoutGroup::Places(*child));
  }
}

}  // namespace

void Layout::Invalidate(RectTransform& rect) {
  RectTransform* top = &rect;
  for (RectTransform* above = top->ParentRect(); above && above->GetPart<LayoutGroup>();
       above = above->ParentRect()) {
    top = above;
  }
  if (!top->GetPart<LayoutGroup>() && !top->GetPart<ContentSizeFitter>()) return;
  auto& waiting = AppLocal<LayoutQueue>().waiting;
  if (std::ranges::find(waiting, top, &Handle<RectTransform>::Get) == waiting.end())
    waiting.emplace_back(top);
}

void Layout::Flush() {
  auto& queue = AppLocal<LayoutQueue>();
  // A resize can reach game code, such as a list's delegate, which may call this again.
  if (!queue.running.empty()) return;
  for (int round = 0; round < MAX_ROUNDS && !queue.waiting.empty(); ++round) {
    queue.running.swap(queue.waiting);
    for (const Handle<RectTransform>& rect : queue.running) {
      for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        if (!rect) break;
        // It may have come under a group since it was noted; that group is waiting too.
        const RectTransform* parent = rect->ParentRect();
        if (!parent || !parent->GetPart<LayoutGroup>()) Guarded([&] { Arrange(*rect, axis, false); });
      }
    }
    queue.running.clear();
  }
}

float Layout::SizeOf(RectTransform& rect, Axis axis) {
  return FittedSize(rect, axis).value_or(Along(rect.Size(), axis));
}

}  // namespace magpie
