// The pooled icon that stands in for a found object on its way to the target list. Sizes and positions are
// canvas units. Its tweens end when it goes back to the pool.
#pragma once

#include <functional>

#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "engine/scene/component.h"

namespace magpie {

class Image;
class RectTransform;
struct Sprite;

class FlyingItem final : public Component {
public:
  // Puts it there upright and at its natural scale, with no picture yet.
  void SetParent(RectTransform& parent, Vec2 position);
  void SetIcon(const Sprite* sprite, Vec2 size);

  // Grows to twice its sprite's pixels.
  Task<> DoScaleUp(float duration);
  // Takes over from the growth by degrees, and so ends on that size whether or not the growth is over.
  Tween DoScaleToLanding(float duration, Vec2 size);
  Tween DoScaleLocalMoveStraight(float duration, Vec2 size);
  Tween DoLocalMove(float duration, Vec2 destination, std::function<void()> onComplete);

  // Of the level in which the object was found.
  CancellationToken LevelToken;

private:
  void OnCreated() override;
  void OnDisable() override;
  void ApplySize() const;

  RectTransform* _rectTransform = nullptr;
  Image* _iconItem = nullptr;
  Vec2 _size{0};
  Vec2 _landingSize{0};
  // How far the landing size has taken over, from 0 to 1.
  float _landingShare = 0;
};

}  // namespace magpie
