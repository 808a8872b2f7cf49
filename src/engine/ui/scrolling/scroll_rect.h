// A window onto its child "content" (made if it is missing), which a finger or the wheel moves along one
// axis. The content glides on after a flick, gives way at its ends and springs back; content that is too
// short rests at the start. The view clips to its rectangle, unless the node has a RectMask of its own. While
// disabled it stands still.
//
// Attributes: direction="vertical|horizontal", interactable.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/events/pointer_handler.h"

namespace magpie {

class ScrollRect final : public DragHandler {
public:
  // The player has begun to scroll, by finger or wheel.
  Event<> onBeginDrag;
  // The view has moved its content.
  Event<> onScrolled;

  RectTransform& Content() const { return *_content; }

  // Canvas units from the top or the left of the content to that side of the view.
  float Offset() const;
  float MaxOffset() const;
  // Goes there, or to the nearest end, and stops gliding.
  void SetOffset(float offset);

  Axis DragAxis() const override { return _axis; }
  bool OnTouch() override;
  void OnBeginDrag() override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag() override { _isDragged = false; }
  void OnWheel(float notches) override;

private:
  void Configure(const Attributes& attributes) override;
  void OnCreated() override;
  void LateUpdate() override;
  void OnDisable() override;
  void MoveTo(float offset);
  float NearestRest(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }

  RectTransform* _content = nullptr;
  Axis _axis = Axis::Vertical;
  // Units of offset a second.
  float _velocity = 0;
  bool _isDragged = false;
  bool _isWheeled = false;
};

}  // namespace magpie
