// An engine with a camera and a root canvas on a 1080 x 1920 display, so that a canvas unit is a pixel.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/display.h"
#include "engine/core/input.h"
#include "engine/engine.h"
#include "engine/scene/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/canvas/root_canvas.h"
#include "support/log_capture.h"

namespace magpie {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << ToString(arg);
  return Distance(arg, Vec2(x, y)) < 0.3f;
}

MATCHER_P4(Spans, left, bottom, right, top, "") {
  *result_listener << ToString(arg.min) << " to " << ToString(arg.max);
  return Distance(arg.min, Vec2(left, bottom)) + Distance(arg.max, Vec2(right, top)) < 0.3f;
}

class CanvasFixture : public testing::Test {
protected:
  ~CanvasFixture() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

  static Template Parse(const std::string& xml) { return Template("<template>" + xml + "</template>"); }

  // Builds the nodes under the canvas, in a node that fills it, and runs a frame.
  void Show(const std::string& nodes) {
    Parse("<node>" + nodes + "</node>").Instantiate(&canvas);
    Run(1);
  }

  template <class T = Node>
  T& Get(std::string_view name) const {
    return *canvas.Find<T>(name);
  }

  // In canvas units from the middle.
  Rect BoundsOf(const Node& node) const {
    const Affine toCanvas = canvas.LocalToWorld().Inverse() * node.LocalToWorld();
    return toCanvas.Bounds(RectTransform::OfOrNull(node)->LocalRect());
  }
  Rect BoundsOf(std::string_view name) const { return BoundsOf(Get(name)); }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step();
  }

  // These take canvas points and run a frame.
  void Down(Vec2 point, int finger = 0) {
    Input::Current().QueueDown(finger, RootCanvas::ToScreen().Point(point));
    Run(1);
  }
  void Move(Vec2 point, int finger = 0) {
    Input::Current().QueueMove(finger, RootCanvas::ToScreen().Point(point));
    Run(1);
  }
  void Up(int finger = 0) {
    Input::Current().QueueUp(finger);
    Run(1);
  }
  void Tap(Vec2 point) {
    Down(point);
    Up();
  }
  // Leaves the finger down.
  void Swipe(Vec2 from, Vec2 to, int frames) {
    Down(from);
    for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / frames));
  }

  LogCapture log;
  Engine engine;
  Camera& camera = Node::Create("camera").AddComponent<Camera>();
  Node& canvas = Parse("<node><RootCanvas/></node>").Instantiate();
};

}  // namespace magpie
