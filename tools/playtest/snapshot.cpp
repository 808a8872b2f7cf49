/*
 * Fills a Snapshot from the running engine: counters first, then the camera, the pressable buttons
 * and drawn texts, the adverts, and last what DescribeGame adds. Fields that no step sets keep
 * their defaults.
 */
#include "playtest/snapshot.h"

#include "engine/core/frame_time.h"
#include "engine/scene/camera.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/widgets/button.h"
#include "platform/local/local_adverts.h"
#include "playtest/driver.h"
#include "playtest/game_hooks.h"

namespace magpie::playtest {
namespace {

void DescribeInterface(Snapshot& snapshot, const DrawList& drawn) {
  for (const auto& [button, point] : EventSystem::Current().PressableButtons()) {
    snapshot.buttons.push_back({.name = button->GetNode().Name(), .point = FlipY(point)});
  }
  for (const auto& [text, fits, box] : drawn.Texts()) {
    // Before the flip y grows upwards, so the top edge is max.y. If y 140 flips to 860, a box from
    // 100 to 140 becomes 860 to 900.
    const Vec2 topLeft = FlipY({box.min.x, box.max.y});
    snapshot.texts.push_back(
        {.text = std::string(text), .fits = fits, .box = {topLeft, topLeft + box.Size()}});
  }
}

void DescribeAdverts(Snapshot& snapshot, const LocalAdverts& adverts) {
  snapshot.banner = adverts.IsBannerShown();
  if (const auto format = adverts.ShownFormat()) {
    snapshot.advert = format == Adverts::Format::Rewarded ? "rewarded" : "interstitial";
  }
}

}  // namespace

Snapshot Snapshot::Take(Driver& driver) {
  Snapshot snapshot{.frame = FrameTime::Frame(),
                    .errors = driver.ErrorCount(),
                    .nodes = Node::Count(),
                    .tasks = AppLocal<RunningTasks>().Count()};
  // The qualified name is needed, as Camera alone means Snapshot::Camera here. Without a main
  // camera, position and zoom stay 0.
  if (const magpie::Camera* camera = magpie::Camera::Main()) {
    snapshot.camera = {.position = camera->GetNode().Position(), .zoom = camera->OrthographicSize()};
  }
  DescribeInterface(snapshot, driver.Draw());
  DescribeAdverts(snapshot, driver.GetAdverts());
  DescribeGame(snapshot);
  return snapshot;
}

}  // namespace magpie::playtest
