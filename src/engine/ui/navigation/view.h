// What screens, dialogs and overlays have in common: a component on the root of a template that a container
// loads, initialises, animates in and out, and destroys. The root fills the container.
//
// Attributes: transition="none|fade|pop". A pop scales the descendant named "panel", or else the whole view.
// An override of Configure calls the one here.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/core/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/navigation/view_args.h"

namespace magpie {

class CanvasGroup;

class View : public Component {
public:
  // The key that it was opened with.
  const std::string& Key() const { return _key; }
  // True from the moment it is asked to go.
  bool IsLeaving() const { return _isLeaving; }

  // The view's own group. The transitions use its alpha; whether it takes input is up to the view.
  CanvasGroup& GetCanvasGroup() const;

protected:
  enum class Transition { None, Fade, Pop };

  explicit View(Transition transition) : _transition(transition) {}

  void Configure(const Attributes& attributes) override;

  // Once after loading, while the view is active but unseen. If it fails, the view is destroyed.
  virtual Task<> Initialize(ViewArgs /*args*/) { return {}; }
  // Before a view that left by its exit animation is destroyed.
  virtual Task<> Cleanup() { return {}; }

private:
  friend class ViewContainer;

  Tween PlayTransition(bool isEntering);

  std::string _key;
  Transition _transition;
  bool _isLeaving = false;
};

}  // namespace magpie
