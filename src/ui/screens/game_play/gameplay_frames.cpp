/*
 * Slides the bottom and side frames between fixed poses and works out how much of the view the
 * controls leave free. Each pose is a height for the bottom frame and an outward offset for the
 * sides, which MoveTo turns into one joint tween. ToggleCollapse switches between the expanded and
 * collapsed poses and refuses to overlap itself.
 */
#include "ui/screens/game_play/gameplay_frames.h"

#include <algorithm>

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/graphic.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "gameplay/tutorial/tutorial_manager.h"

namespace magpie {

struct GameplayFrames::Pose {
  float bottomHeight = 0;
  // How far the side frames stand outside their places.
  float sideOffset = 0;

  static const Pose UNOPENED;
  static const Pose EXPANDED;
  static const Pose COLLAPSED;
};

// Defined out here because a type is incomplete inside its own body and can't have constexpr
// members of itself there.
constexpr GameplayFrames::Pose GameplayFrames::Pose::UNOPENED{0, 195};
constexpr GameplayFrames::Pose GameplayFrames::Pose::EXPANDED{500, 0};
constexpr GameplayFrames::Pose GameplayFrames::Pose::COLLAPSED{270, 275};

namespace {

constexpr float SLIDE_SECONDS = 0.5f;
// The banner's height, in canvas units, which the screen leaves free even before its bottom frame is in.
constexpr float BANNER_HEIGHT = 150;

}  // namespace

void GameplayFrames::SetupFirstOpen() {
  _frameBottom->SetSizeDelta({0, Pose::UNOPENED.bottomHeight});
  _frameLeft->SetAnchoredX(-Pose::UNOPENED.sideOffset);
  _frameRight->SetAnchoredX(Pose::UNOPENED.sideOffset);
  PointArrow(false);
}

Task<> GameplayFrames::PlayAnimationFirstOpen() {
  PointArrow(true);
  co_await MoveTo(Pose::EXPANDED);
}

Task<bool> GameplayFrames::ToggleCollapse() {
  // Set until the slide is over, so a second press in between changes nothing.
  if (std::exchange(_isBlockCollapse, true)) co_return false;
  const bool expands = _isCollapsing;
  // The frames must be visible while they slide, in either direction; they are hidden only after a
  // collapse has finished.
  ShowCollapsible(true);
  co_await MoveTo(expands ? Pose::EXPANDED : Pose::COLLAPSED);
  ShowCollapsible(expands);
  PointArrow(expands);
  _isCollapsing = !expands;
  _isBlockCollapse = false;
  co_return expands;
}

void GameplayFrames::HighlightAnchorBottom(bool isHighlighted) {
  Node& frame = _frameBottom->GetNode();
  auto* canvas = frame.GetComponent<Canvas>();
  // The frame's own canvas is the mark that it is lifted, so repeated calls neither add a second
  // one nor destroy a missing one.
  if (isHighlighted && !canvas)
    frame.AddComponent<Canvas>(SortingLayer::UI, TutorialManager::LIFTED_SORTING_ORDER);
  if (!isHighlighted && canvas) canvas->Destroy();
}

// Whatever the screen draws in the upper half of the view belongs to the top, the rest to the bottom.
Rect GameplayFrames::SceneArea(const Rect& view) const {
  Rect area = view;
  // The height is in canvas units and the view in world units, hence the transform.
  area.min.y += GetNode().LocalToWorld().Vector({0, BANNER_HEIGHT}).y;
  for (const Graphic* graphic : GetNode().GetComponentsInChildren<Graphic>()) {
    if (!graphic->IsActiveAndEnabled()) continue;
    const Rect drawn = graphic->GetNode().LocalToWorld().Bounds(graphic->GetRect().LocalRect());
    // Frames that have slid out of view take no room.
    if (drawn.IsEmpty() || !drawn.Overlaps(view)) continue;
    if (drawn.Center().y > view.Center().y) {
      // In a view from 0 to 10, a graphic from 8 to 9 lowers the top to 8, and one from 1 to 2
      // raises the bottom to 2. Each edge only moves inwards, so the order of the graphics doesn't
      // matter.
      area.max.y = std::min(area.max.y, drawn.min.y);
    } else {
      area.min.y = std::max(area.min.y, drawn.max.y);
    }
  }
  return area;
}

void GameplayFrames::OnCreated() {
  _rectCollapseArrow = Find("rectCollapseArrow");
  _frameBottom = Find<RectTransform>("frameBottom");
  _frameLeft = Find<RectTransform>("frameLeft");
  _frameRight = Find<RectTransform>("frameRight");
  _hideOnCollapse = Find("hideOnCollapse");
}

Tween GameplayFrames::MoveTo(const Pose& pose) const {
  return Tween::Sequence()
      .Append(DoSizeDelta(*_frameBottom, {0, pose.bottomHeight}, SLIDE_SECONDS))
      .Join(DoAnchorPosX(*_frameLeft, -pose.sideOffset, SLIDE_SECONDS))
      .Join(DoAnchorPosX(*_frameRight, pose.sideOffset, SLIDE_SECONDS));
}

void GameplayFrames::ShowCollapsible(bool isShown) const {
  _hideOnCollapse->SetActive(isShown);
  _frameLeft->SetActive(isShown);
  _frameRight->SetActive(isShown);
}

void GameplayFrames::PointArrow(bool isExpanded) const {
  // A negative height scale mirrors the arrow upside down.
  _rectCollapseArrow->SetLocalScale({1, isExpanded ? 1 : -1});
}

}  // namespace magpie
