/*
 * Runs a component's life cycle. Refresh compares whether the component should be live with
 * whether it is, and calls OnEnable or OnDisable only on a change, so anything that affects this
 * can call it freely.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace magpie {
namespace {

// The coroutine takes its parameters by value because it outlives the call to Invoke.
Task<> CallAfter(Seconds delay, std::function<void()> action, CancellationToken token) {
  co_await Delay(delay, std::move(token));
  action();
}

}  // namespace

void Component::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  Refresh();
}

void Component::Destroy() {
  if (IsDestroyed()) return;
  // Comes before MarkDestroyed, so OnDisable runs while the component still counts as alive.
  SetEnabled(false);
  // The scene's list holds a reference before the node lets go of its own, so the component
  // survives the rest of this method.
  Scene::Current()._destroyed.push_back(shared_from_this());
  std::erase_if(_node->_components, [this](const auto& component) { return component.get() == this; });
  MarkDestroyed();
  End();
}

void Component::Invoke(Seconds delay, std::function<void()> action) {
  if (IsDestroyed()) return;
  if (!_invokes) _invokes = std::make_shared<Object>();
  CallAfter(delay, std::move(action), *_invokes).Forget();
}

void Component::CancelInvoke() {
  // The next Invoke makes a new object, so it is not tied to the calls dropped here.
  _invokes.reset();
}

Object::Hold Component::KeepAlive() const {
  return {weak_from_this().lock(), _node ? _node->weak_from_this().lock() : nullptr};
}

void Component::Create() {
  if (_isCreated || IsDestroyed()) return;
  Guarded([this] { OnCreated(); });
  // Set after OnCreated, so a Refresh during that call can't enable the component early.
  _isCreated = true;
}

void Component::Refresh() {
  const bool isLive = _isCreated && _isEnabled && !IsDestroyed() && _node->IsActiveInHierarchy();
  if (isLive == _isLive) return;
  // Stored before the callbacks, so a nested Refresh with the same outcome stops at the check
  // above.
  _isLive = isLive;
  if (isLive && !std::exchange(_isScheduled, true)) Scene::Current()._scheduled.emplace_back(this);
  Guarded([this, isLive] { isLive ? OnEnable() : OnDisable(); });
}

void Component::End() {
  Refresh();
  CancelInvoke();
  if (_isCreated) Guarded([this] { OnDestroy(); });
}

}  // namespace magpie
