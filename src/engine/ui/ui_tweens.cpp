/*
 * Builds each tween from the same parts: the component as its owner, a getter, a setter, the end
 * value and the duration. No start value is passed, as the getter can tell it. The lambdas capture
 * a reference parameter by reference, which binds them to the component and not to the function's
 * frame, so they stay valid after the return for as long as the component lives.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/widgets/image.h"

namespace magpie {

Tween DoAnchorPosX(RectTransform& rect, float x, float duration) {
  return Tween::To(
      rect, [&rect] { return rect.AnchoredPosition().x; }, [&rect](float value) { rect.SetAnchoredX(value); },
      x, duration);
}

Tween DoAnchorPosY(RectTransform& rect, float y, float duration) {
  return Tween::To(
      rect, [&rect] { return rect.AnchoredPosition().y; }, [&rect](float value) { rect.SetAnchoredY(value); },
      y, duration);
}

Tween DoSizeDelta(RectTransform& rect, Vec2 sizeDelta, float duration) {
  return Tween::To(
      rect, [&rect] { return rect.SizeDelta(); }, [&rect](Vec2 value) { rect.SetSizeDelta(value); },
      sizeDelta, duration);
}

Tween DoFade(CanvasGroup& group, float alpha, float duration) {
  return Tween::To(
      group, [&group] { return group.Alpha(); }, [&group](float value) { group.SetAlpha(value); }, alpha,
      duration);
}

Tween DoFade(Graphic& graphic, float alpha, float duration) {
  return Tween::To(
      graphic, [&graphic] { return graphic.GetColor().a; },
      [&graphic](float value) { graphic.SetAlpha(value); }, alpha, duration);
}

// Image clamps what the setter receives to 0..1, so an amount of 1.2 leaves it at 1.
Tween DoFillAmount(Image& image, float amount, float duration) {
  return Tween::To(
      image, [&image] { return image.FillAmount(); }, [&image](float value) { image.SetFillAmount(value); },
      amount, duration);
}

}  // namespace magpie
