/*
 * Routes each call to the pool kept under its source string. Pools are never removed from the map,
 * so Rent can hold a plain pointer across its wait while the manager lives.
 */
#include "foundation/pools/pool_manager.h"

#include <stdexcept>

#include "engine/assets/attributes.h"

namespace magpie {

std::shared_ptr<AddressObjectPool> PoolManager::Create(std::string source, const Handle<Node>& parent) {
  // The name is read here, before the next statement moves the string away.
  Node& home = parent ? *parent : Node::Create(source);
  return std::make_shared<AddressObjectPool>(AddressObjectTemplate{std::move(source), home});
}

Task<Handle<Node>> PoolManager::Rent(std::string source, CancellationToken token) {
  AddressObjectPool* pool = GetPool(source);
  if (!pool) throw std::runtime_error("There is no pool for " + source);
  co_return co_await pool->Rent(std::move(token));
}

void PoolManager::Return(std::string_view source, const Handle<Node>& instance) {
  // A return can be what makes the pool, and the instance then waits in it.
  if (AddressObjectPool* pool = GetPool(source)) pool->Return(instance);
}

void PoolManager::ReleaseInstances(std::string_view source, std::size_t keep,
                                   const AddressObjectPool::OnReleased& onReleased) {
  if (AddressObjectPool* pool = GetPool(source)) pool->ReleaseInstances(keep, onReleased);
}

AddressObjectPool* PoolManager::GetPool(std::string_view source) {
  if (const auto found = _dictionary.find(source); found != _dictionary.end()) return found->second.get();
  // On this null Rent throws, while Return and ReleaseInstances do nothing.
  if (!_autoCreatePoolIfNotExist) return nullptr;
  return _dictionary.emplace(source, Create(std::string(source), GetNode())).first->second.get();
}

void PoolManager::Configure(const Attributes& attributes) {
  _autoCreatePoolIfNotExist = attributes.GetBool("autoCreatePoolIfNotExist", true);
}

}  // namespace magpie
