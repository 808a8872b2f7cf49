// The one orthographic camera: `<Camera size="12" background="#FFFFFF"/>`. It looks at its node's position
// and fills the display's viewport. Screen points are pixels from the bottom left of the whole display.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace magpie {

class Camera : public Component {
public:
  // The camera enabled last, or null.
  static Camera* Main();

  // Half the height of the view, in world units.
  float OrthographicSize() const { return _size; }
  void SetOrthographicSize(float size) { _size = size; }
  // Width over height.
  float Aspect() const;
  float PixelsPerUnit() const;
  Color Background() const { return _background; }

  Affine WorldToScreen() const;
  Vec2 WorldToScreenPoint(Vec2 point) const { return WorldToScreen().Point(point); }
  Vec2 ScreenToWorldPoint(Vec2 point) const { return WorldToScreen().Inverse().Point(point); }
  // The world rectangle that holds everything in view.
  Rect View() const;

private:
  void Configure(const Attributes& attributes) override;
  void OnEnable() override;

  float _size = 10;
  Color _background = Color::White();
};

}  // namespace magpie
