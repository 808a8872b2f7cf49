/*
 * Sizes and moves one flying icon. Growth and landing are separate tweens that may overlap: one
 * drives the base size, the other the landing share, and ApplySize blends both into the rectangle.
 */
#include "ui/screens/flights/flying_item.h"

#include "engine/assets/sprite.h"
#include "engine/scene/node_tweens.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/widgets/image.h"
#include "ui/screens/root/ui_extension.h"

namespace magpie {
namespace {

constexpr float GROWTH = 2;

}  // namespace

void FlyingItem::SetParent(RectTransform& parent, Vec2 position) {
  // Hidden until SetIcon, which must therefore come second, has given it a picture and a size.
  _iconItem->SetActive(false);
  UIExtension::SetParent(GetNode(), parent.GetNode());
  _rectTransform->SetAnchoredPosition(position);
}

void FlyingItem::SetIcon(const Sprite* sprite, Vec2 size) {
  _iconItem->SetSprite(sprite);
  _size = size;
  // A reused icon would otherwise keep the share of its last landing and ignore its new size.
  _landingShare = 0;
  ApplySize();
  _iconItem->SetActive(true);
}

Task<> FlyingItem::DoScaleUp(float duration) {
  if (const Sprite* sprite = _iconItem->GetSprite())
    co_await DoScaleLocalMoveStraight(duration, sprite->size * GROWTH);
}

Tween FlyingItem::DoScaleToLanding(float duration, Vec2 size) {
  _landingSize = size;
  const auto setShare = [this](float share) {
    _landingShare = share;
    ApplySize();
  };
  return Tween::To(*this, [this] { return _landingShare; }, setShare, 1.0f, duration);
}

Tween FlyingItem::DoScaleLocalMoveStraight(float duration, Vec2 size) {
  const auto setSize = [this](Vec2 current) {
    _size = current;
    ApplySize();
  };
  return Tween::To(*this, [this] { return _size; }, setSize, size, duration);
}

Tween FlyingItem::DoLocalMove(float duration, Vec2 destination, std::function<void()> onComplete) {
  return magpie::DoLocalMove(GetNode(), destination, duration).OnComplete(std::move(onComplete));
}

void FlyingItem::OnCreated() {
  _rectTransform = &RectTransform::Of(GetNode());
  _iconItem = Find<Image>("iconItem");
}

void FlyingItem::OnDisable() {
  // The size tweens belong to the component and the movement to its node, so both owners are
  // cleared.
  Tween::KillAll(*this);
  Tween::KillAll(GetNode());
}

void FlyingItem::ApplySize() const {
  // With a base of 100, a landing size of 40 and a share of 0.5 this gives 70. At a share of 1 the
  // base cancels out.
  _rectTransform->SetSize(_size + (_landingSize - _size) * _landingShare);
}

}  // namespace magpie
