/*
 * Answers requests from a map of handles. Load goes through LoadAsset, which takes a handle from
 * FindOrStart and waits for it; Instantiate loads a template the same way and then copies it.
 */
#include "foundation/loading/asset_loader.h"

#include "engine/core/wait.h"
#include "engine/scene/template.h"

namespace magpie {

Task<Handle<Node>> AssetLoader::Instantiate(std::string resourcePath, Node* parent) {
  // Keeps the parent's memory valid across the wait, since the pointer is used again after it.
  const Object::Hold parentMemory = parent ? parent->KeepAlive() : Object::Hold{};
  const auto source = co_await Load<Template>(std::move(resourcePath), true);
  co_return source ? &source->Instantiate(parent) : nullptr;
}

void AssetLoader::Dispose() {
  for (const auto& [key, handle] : _loadedResourceHandles) _assetLoader.Release(handle);
  _loadedResourceHandles.clear();
}

Task<std::shared_ptr<Asset>> AssetLoader::LoadAsset(std::string key, bool loadAsync) {
  // A copy of the handle, because Dispose or a retry may change the map during the wait.
  const AssetHandle handle = FindOrStart(key, loadAsync);
  co_await WaitUntil([&] { return handle.IsDone(); });
  co_return handle.Result<Asset>();
}

AssetHandle AssetLoader::FindOrStart(const std::string& key, bool loadAsync) {
  const auto found = _loadedResourceHandles.find(key);
  if (found != _loadedResourceHandles.end() && found->second.Status() != LoadStatus::Failed)
    return found->second;

  AssetHandle handle = loadAsync ? _assetLoader.LoadAsync(key) : _assetLoader.Load(key);
  // A failed handle may already stand under this key; a plain insert would leave it there.
  _loadedResourceHandles.insert_or_assign(key, handle);
  return handle;
}

}  // namespace magpie
