// The AssetLoader's way into the asset store.
#pragma once

#include <string_view>

#include "engine/assets/asset_store.h"

namespace magpie {

class AssetLoaderObject {
public:
  AssetHandle Load(std::string_view key) const { return _loader->Load(key); }
  AssetHandle LoadAsync(std::string_view key) const { return _loader->LoadAsync(key); }
  void Release(const AssetHandle& handle) const { _loader->Release(handle); }

private:
  AssetStore* _loader = &AssetStore::Current();
};

}  // namespace magpie
