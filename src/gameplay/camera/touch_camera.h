// Pans and zooms the main camera as a map does: the scene sticks to the fingers, coasts when let go, and
// zooms about the fingers or the mouse pointer. The view never leaves the boundary. A narrow margin inside it
// gives way like rubber, and the camera springs back from there. The zoom is half the view's height in world
// units.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace magpie {

class TouchCamera final : public Component {
public:
  static constexpr float CamZoomMin() { return 5; }
  // The widest view that still fits into one area.
  static constexpr float CamZoomMax() { return 18; }

  float CamZoom() const;
  // Stops the camera, and brings it within the limits of the new zoom at once.
  void SetCamZoom(float zoom);

  Vec2 Position() const;
  float Rotation() const;
  // Puts the camera there as it is, and stops it.
  void SetPose(Vec2 position, float rotation, float zoom);
  // The nearest position that the limits allow at that zoom; with the margin, the nearest one to rest at.
  Vec2 ClampToLimits(Vec2 position, float zoom, bool includeSpringBackMargin) const;

  // Makes BoundaryMin and BoundaryMax the limits. A camera that is outside them glides in.
  void ResetCameraBoundaries();

  // True while a drag or a pinch holds the scene.
  bool IsHeld() const { return _isHeld; }
  // Whether the mouse and the keyboard may move the camera: not under a dialog.
  static bool CanZoom();
  // True lets go of any gesture and takes no input until false.
  void DisableDragAndPinchFromTutorial(bool isDisable);
  // Drags do not move the camera while this is set.
  void OnModalTransition(bool isPush) { _isModalTransition = isPush; }

  Vec2 BoundaryMin{0};
  Vec2 BoundaryMax{0};

private:
  // A world point that is to stay under a finger or the pointer.
  struct Grip {
    Vec2 worldPoint{0};
    float zoom = 0;
    float fingerDistance = 0;
  };

  struct WheelZoom {
    Vec2 screenPoint{0};
    float target = 0;
  };

  void OnStart() override;
  void Update() override;

  void Grab(Vec2 screenPoint, float fingerDistance);
  void Hold(Vec2 screenPoint, float fingerDistance);
  void Release(Vec2 screenSpeed);
  void ReadMouseAndKeys();
  void ZoomToWheel();
  void Coast();

  // Where the camera must stand, at that zoom, to show the world point at the screen point.
  Vec2 PositionFor(Vec2 worldPoint, Vec2 screenPoint, float zoom) const;
  Vec2 Stretch(Vec2 position, float zoom) const;
  void Place(Vec2 position, float zoom) const;

  Rect _boundary;
  std::vector<Connection> _gestures;
  bool _isDisabled = false;
  bool _isModalTransition = false;
  bool _isHeld = false;
  std::optional<Grip> _grip;
  std::optional<WheelZoom> _wheelZoom;
  // World units a second.
  Vec2 _speed{0};
};

}  // namespace magpie
