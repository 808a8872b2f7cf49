// A place for flying icons to land, which answers each with a punch.
//
// Attribute: icon, the descendant whose size a landing icon takes; "rectImage" unless given.
#pragma once

#include <string>

#include "engine/core/tween.h"
#include "engine/scene/component.h"

namespace magpie {

class RectTransform;

class TargetFlyingItem final : public Component {
public:
  Vec2 Size() const;
  // The punch. It is ignored while the last one runs.
  void DoScale();

private:
  void Configure(const Attributes& attributes) override;
  void OnCreated() override;

  std::string _iconName = "rectImage";
  RectTransform* _rectImage = nullptr;
  Tween _tweenSequence;
};

}  // namespace magpie
