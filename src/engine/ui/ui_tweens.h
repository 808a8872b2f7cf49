// Tweens of the interface's components. Each ends when its component is destroyed.
#pragma once

#include "engine/core/tween.h"

namespace magpie {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

Tween DoAnchorPosX(RectTransform& rect, float x, float duration);
Tween DoAnchorPosY(RectTransform& rect, float y, float duration);
Tween DoSizeDelta(RectTransform& rect, Vec2 sizeDelta, float duration);
Tween DoFade(CanvasGroup& group, float alpha, float duration);
Tween DoFade(Graphic& graphic, float alpha, float duration);
Tween DoFillAmount(Image& image, float amount, float duration);

}  // namespace magpie
