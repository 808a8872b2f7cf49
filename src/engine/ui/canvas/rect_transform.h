// The rectangle of an interface node, in canvas units. Two anchors, given as shares of the parent's
// rectangle, span a box; the rectangle is that box plus the size delta, and its pivot lies at the anchored
// position from the same share of the box. The node's origin is the pivot, and its local position is the only
// position that is stored: moving the node changes the anchored position and the other way round. When the
// parent is resized or replaced, the anchored position and the size delta stay.
//
// Templates write it on the `node` element itself: anchor, pos, size, pivot, margin (docs/templates.md).
// Animates: x and y (anchored), width and height (size delta).
#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/canvas/geometry.h"

namespace magpie {

class UiComponent;

class RectTransform final : public Component {
public:
  // A node that has none gets one, which fills its parent unless the node has been moved.
  static RectTransform& Of(Node& node);
  static RectTransform* OfOrNull(const Node& node);

  Vec2 AnchoredPosition() const { return GetNode().LocalPosition() - _anchorPoint; }
  void SetAnchoredPosition(Vec2 position) { GetNode().SetLocalPosition(position + _anchorPoint); }
  void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

  // The same as the size along an axis on which the anchors coincide.
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size);
  void SetSize(Axis axis, float size);

  // Both keep the anchored position and the size delta.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  bool IsStretched(Axis axis) const { return Along(_anchorMin, axis) != Along(_anchorMax, axis); }
  // Makes the rectangle the parent's, now and when that changes.
  void FillParent();
  // Gives the rectangle that size along one axis, `start` from the left or the top of an area of the parent.
  void PlaceInReadingOrder(const Rect& area, Axis axis, float start, float size);

  // In the node's own space.
  Rect LocalRect() const { return {-_pivot * _size, (1.0f - _pivot) * _size}; }
  // A world point in the node's own space; for the root canvas that is the canvas-local point.
  Vec2 WorldToLocal(Vec2 point) const { return GetNode().LocalToWorld().Inverse().Point(point); }

  RectTransform* ParentRect() const;
  // The node's interface components that are active and enabled.
  std::span<UiComponent* const> Parts() const { return _parts; }
  // The first of them that is a T, or null.
  template <class T>
  T* GetPart() const;
  // True while a canvas on this node draws it, in place of the canvas above.
  bool HasOwnCanvas() const { return _hasOwnCanvas; }

  bool Animate(std::string_view property, float value) override;

private:
  friend class Canvas;
  friend class UiComponent;

  void OnParentChanged() override { Resolve(); }
  Rect AnchorBox() const;
  // Works out the size and the anchor point anew, and passes a change on.
  void Resolve();

  Vec2 _anchorMin = Alignment::CENTER;
  Vec2 _anchorMax = Alignment::CENTER;
  Vec2 _pivot = Alignment::CENTER;
  Vec2 _sizeDelta{0};
  Vec2 _size{0};
  // Where an anchored position of zero lies in the parent's space.
  Vec2 _anchorPoint{0};
  Rect _resolved;
  std::vector<UiComponent*> _parts;
  bool _hasOwnCanvas = false;
};

}  // namespace magpie
