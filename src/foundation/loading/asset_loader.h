// Loads assets by key and keeps one handle for each, so that a key is loaded once and requests for a key in
// flight share its load. A loaded key is answered without waiting a frame. A load that fails, or an asset of
// another type, gives null; a failed key is tried again by the next request.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/task.h"
#include "engine/scene/node.h"
#include "foundation/loading/asset_loader_object.h"

namespace magpie {

class AssetLoader {
public:
  // Without loadAsync a new load blocks instead of waiting.
  template <class T>
  Task<std::shared_ptr<T>> Load(std::string resourcePath, bool loadAsync) {
    co_return std::dynamic_pointer_cast<T>(co_await LoadAsset(std::move(resourcePath), loadAsync));
  }

  // The asset under T::ASSET_KEY, or a copy of it.
  template <class T>
  Task<std::shared_ptr<T>> Load(bool isClone) {
    const std::shared_ptr<T> asset = co_await Load<T>(std::string(T::ASSET_KEY), true);
    co_return asset&& isClone ? std::make_shared<T>(*asset) : asset;
  }

  // A copy of the template under the parent, or at the scene's root for null. Null when the template does not
  // load. Ends as cancelled when the parent is destroyed meanwhile.
  Task<Handle<Node>> Instantiate(std::string resourcePath, Node* parent);

  // Releases every handle; see AssetStore::Release. Later requests load afresh.
  void Dispose();

private:
  Task<std::shared_ptr<Asset>> LoadAsset(std::string key, bool loadAsync);
  AssetHandle FindOrStart(const std::string& key, bool loadAsync);

  AssetLoaderObject _assetLoader;
  std::map<std::string, AssetHandle> _loadedResourceHandles;
};

}  // namespace magpie
