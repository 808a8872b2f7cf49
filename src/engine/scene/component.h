// Something that a node does or shows. A component belongs to one node for its whole life.
//
// Its hooks come in this order: Configure (only from a template), OnCreated, then OnEnable and OnDisable
// in turns, with OnStart before the first Update, and at last OnDestroy. An error in a hook is logged and
// ends only that hook. When the application stops, no hook runs: components are simply freed.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/cancellation.h"
#include "engine/core/handle.h"
#include "engine/core/wait.h"
#include "engine/scene/node.h"

namespace magpie {

class Attributes;

class Component : public Object {
public:
  // Not yet there in the constructor.
  Node& GetNode() const { return *_node; }

  void SetEnabled(bool isEnabled);
  // Between OnEnable and OnDisable: enabled, and on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return _isLive; }

  // Shows or hides the whole node.
  void SetActive(bool isActive) const { _node->SetActive(isActive); }

  // Takes this component off its node.
  void Destroy();

  // Calls the action after that much scaled time, unless the component is destroyed or CancelInvoke comes
  // first.
  void Invoke(Seconds delay, std::function<void()> action);
  void CancelInvoke();

  // Sets a property for a keyframed animation; false for a name that the component does not have.
  virtual bool Animate(std::string_view /*property*/, float /*value*/) { return false; }

  Hold KeepAlive() const override;

protected:
  // Reads the attributes of the component's element. The node's parents exist, its children not yet.
  virtual void Configure(const Attributes& /*attributes*/) {}
  // The whole template exists, and the components of the children have been created. Also on an inactive
  // node.
  virtual void OnCreated() {}
  virtual void OnEnable() {}
  // The first frame on which the component is active and enabled.
  virtual void OnStart() {}
  // An override does not call these two: they take the component off the list of those to call.
  virtual void Update() { _wantsUpdate = false; }
  virtual void LateUpdate() { _wantsLateUpdate = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // The node has got another parent.
  virtual void OnParentChanged() {}
  // A child of the node has come, gone, or been shown or hidden.
  virtual void OnChildrenChanged() {}

  // A part of the component's own template: the node of that name, or its T; see Node::Find.
  template <class T = Node>
  T* Find(std::string_view name) const {
    return _node->Find<T>(name);
  }

private:
  friend class Node;
  friend class Scene;
  friend class Template;

  void Create();
  // Calls OnEnable or OnDisable if one is due.
  void Refresh();
  void End();

  Node* _node = nullptr;
  std::shared_ptr<Object> _invokes;
  bool _isEnabled = true;
  bool _isCreated = false;
  bool _isLive = false;
  bool _isStarted = false;
  bool _isScheduled = false;
  bool _wantsUpdate = true;
  bool _wantsLateUpdate = true;
};

}  // namespace magpie
