// One pool for each template whose copies come and go often. Idle instances wait, inactive, below this node.
//
//   PoolManager& pools = SingleBehaviour::Of<PoolManager>();
//   const Handle<FlyingItem> item = co_await pools.Rent<FlyingItem>("flying_item");
//   item->GetNode().SetParent(layer);
//   item->SetActive(true);
//   ...
//   pools.Return("flying_item", item);
#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/component.h"
#include "foundation/pools/address_object_pool.h"

namespace magpie {

class PoolManager : public Component {
public:
  // A pool whose instances wait under the parent or, without one, under a new node named after the source.
  static std::shared_ptr<AddressObjectPool> Create(std::string source, const Handle<Node>& parent);

  // The caller parents, places and activates the instance. Fails with std::runtime_error when the template
  // does not load or there is no pool for it.
  Task<Handle<Node>> Rent(std::string source, CancellationToken token = {});
  // The component T of the instance's root; fails as well when it has none.
  template <std::derived_from<Component> T>
  Task<Handle<T>> Rent(std::string source, CancellationToken token = {}) {
    const Handle<Node> instance = co_await Rent(std::move(source), std::move(token));
    co_return instance->RequireComponent<T>();
  }

  // Returning an instance that is destroyed, or returning it twice, is harmless.
  void Return(std::string_view source, const Handle<Node>& instance);
  template <std::derived_from<Component> T>
  void Return(std::string_view source, const Handle<T>& instance) {
    if (instance) Return(source, instance->GetNode());
  }

  void ReleaseInstances(std::string_view source, std::size_t keep,
                        const AddressObjectPool::OnReleased& onReleased = {});

  // Makes the pool on first use, unless the attribute autoCreatePoolIfNotExist is false: then null.
  AddressObjectPool* GetPool(std::string_view source);

private:
  void Configure(const Attributes& attributes) override;

  bool _autoCreatePoolIfNotExist = true;
  std::map<std::string, std::shared_ptr<AddressObjectPool>, std::less<>> _dictionary;
};

}  // namespace magpie
