// The instances of one template that are waiting to be used again, oldest first. Own it by a shared pointer.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "foundation/pools/address_object_template.h"

namespace magpie {

class AddressObjectPool : public Object {
public:
  using OnReleased = std::function<void(Node&)>;

  explicit AddressObjectPool(AddressObjectTemplate source) : Template(std::move(source)) {}

  // An idle instance, inactive and at once; else a new one, as its template leaves it.
  Task<Handle<Node>> Rent(CancellationToken cancelToken = {});
  // Ignores an instance that is destroyed or idle already.
  void Return(const Handle<Node>& instance);
  // Destroys all but the newest `keep` idle instances, or hands them to the callback instead.
  void ReleaseInstances(std::size_t keep, const OnReleased& onReleased = {});

  AddressObjectTemplate Template;
  bool DontApplyTemplateParentOnReturn = false;

protected:
  // Hides the instance and puts it under the template's parent.
  virtual void ReturnPreprocess(Node& instance);
  virtual void RentPostprocess(Node& /*instance*/) {}

private:
  void DropDestroyed();
  Handle<Node> TakeOldest();

  std::vector<Handle<Node>> _idle;
};

}  // namespace magpie
