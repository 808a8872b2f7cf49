// How the game gets its assets and designer tables. Whatever has loaded stays until the application stops and
// is then given without waiting a frame. A failed load gives null and is tried again by the next request.
//
//   const auto levels = co_await GameLoader::Load<LevelData>();
//   const auto material = co_await GameLoader::Load<Material>("black_white");
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "foundation/instances/singleton.h"
#include "foundation/loading/asset_loader.h"

namespace magpie {

class GameLoader {
public:
  // The designer table T, which is stored under T::ASSET_KEY.
  template <class T>
  static Task<std::shared_ptr<T>> Load() {
    if (auto table = GetCsv<T>()) co_return table;
    co_return co_await Preload<T>();
  }

  // The table if it has been loaded, else null. Never starts a load.
  template <class T>
  static std::shared_ptr<T> GetCsv() {
    const auto& tables = AppLocal<Cache>().tables;
    const auto found = tables.find(typeid(T));
    return found == tables.end() ? nullptr : std::static_pointer_cast<T>(found->second);
  }

  template <class T>
  static Task<std::shared_ptr<T>> Preload() {
    const std::shared_ptr<T> table = co_await Loader().Load<T>(false);
    if (table) AppLocal<Cache>().tables[typeid(T)] = table;
    co_return table;
  }

  // Any asset. Without loadAsync a new load blocks instead of waiting.
  template <class T>
  static Task<std::shared_ptr<T>> Load(std::string resourcePath, bool loadAsync = true) {
    return Loader().Load<T>(std::move(resourcePath), loadAsync);
  }

  // See AssetLoader::Instantiate.
  static Task<Handle<Node>> Instantiate(std::string resourcePath, Node* parent) {
    return Loader().Instantiate(std::move(resourcePath), parent);
  }

  // Loads the tables that the shop and the wallet read through GetCsv.
  static Task<> PreLoadCsv();
  // True once PreLoadCsv has ended, even if a table failed.
  static bool IsInitialize() { return AppLocal<Cache>().isInitialize; }

  // Drops the tables and releases all that was loaded here.
  static void Dispose();

private:
  struct Cache {
    std::unordered_map<std::type_index, std::shared_ptr<Asset>> tables;
    bool isInitialize = false;
  };

  static AssetLoader& Loader() { return Singleton::Of<AssetLoader>(); }
};

}  // namespace magpie
