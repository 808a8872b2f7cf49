// The canvas that covers the display's viewport: 1080 units wide, and 1920 high or more on a taller screen,
// with its origin in the middle. It hangs in front of the main camera, so every element has a world position
// that lies over what the camera shows there. It takes pointers, and its node has no parent that moves.
//
// Attributes: those of Canvas.
#pragma once

#include "engine/ui/canvas/canvas.h"

namespace magpie {

class RootCanvas final : public Canvas {
public:
  // From canvas units to screen pixels. It does not depend on the camera, so a pan leaves the interface
  // still.
  static Affine ToScreen();
  // Fits every root canvas to the display and the main camera as they are now.
  static void FollowAll();

private:
  void Configure(const Attributes& attributes) override;
  void OnCreated() override;
  void Follow() const;
};

}  // namespace magpie
