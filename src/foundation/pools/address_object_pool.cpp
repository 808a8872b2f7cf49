/*
 * Reuses waiting instances from the front of the list and puts returned ones at its end. A listed
 * instance can be destroyed while it waits, so dead handles are dropped before one is taken.
 */
#include "foundation/pools/address_object_pool.h"

#include <algorithm>

namespace magpie {

Task<Handle<Node>> AddressObjectPool::Rent(CancellationToken cancelToken) {
  DropDestroyed();
  const Handle<Node> instance = _idle.empty() ? co_await Template.Instantiate(cancelToken) : TakeOldest();
  RentPostprocess(*instance);
  co_return instance;
}

void AddressObjectPool::Return(const Handle<Node>& instance) {
  // A copy, since hiding the instance runs its hooks, which may overwrite the caller's handle.
  const Handle<Node> returned = instance.Get();
  if (!returned) return;
  ReturnPreprocess(*returned);
  // Hiding may have destroyed the instance or returned it already, so both are checked only now.
  if (returned && std::ranges::find(_idle, returned) == _idle.end()) _idle.push_back(returned);
}

void AddressObjectPool::ReleaseInstances(std::size_t keep, const OnReleased& onReleased) {
  // With five idle and keep at 2, the three oldest go. The sweep repeats because a release or the
  // callback can destroy other idle instances.
  for (DropDestroyed(); _idle.size() > keep; DropDestroyed()) {
    Node& instance = *TakeOldest();
    if (onReleased) {
      onReleased(instance);
    } else {
      AddressObjectTemplate::Release(instance);
    }
  }
}

void AddressObjectPool::ReturnPreprocess(Node& instance) {
  instance.SetActive(false);
  if (!DontApplyTemplateParentOnReturn) instance.SetParent(Template.Parent.Get(), true);
}

void AddressObjectPool::DropDestroyed() {
  std::erase_if(_idle, [](const Handle<Node>& instance) { return !instance; });
}

// The list must not be empty.
Handle<Node> AddressObjectPool::TakeOldest() {
  Handle<Node> oldest = _idle.front();
  _idle.erase(_idle.begin());
  return oldest;
}

}  // namespace magpie
