// Loads the baked assets by key. An asset is the file `<key>.<kind>` below the asset folder, and its kind
// picks the decoder. A missing or damaged asset is a failed load, with a line in the error log that names
// it; asking again tries again.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/asset.h"

namespace magpie {

enum class LoadStatus { None, Success, Failed };

// One load of one key; copies refer to the same load.
class AssetHandle {
public:
  struct Load;

  explicit AssetHandle(std::shared_ptr<Load> load) : _load(std::move(load)) {}

  LoadStatus Status() const;
  bool IsDone() const { return Status() != LoadStatus::None; }
  // Null unless the load has succeeded and the asset is a T.
  template <class T>
  std::shared_ptr<T> Result() const {
    return std::dynamic_pointer_cast<T>(Loaded());
  }

private:
  friend class AssetStore;

  std::shared_ptr<Asset> Loaded() const;

  std::shared_ptr<Load> _load;
};

class AssetStore {
public:
  enum class Pacing {
    // A load ends on the first frame after the worker has finished it.
    Background,
    // The next frame waits for the worker, so that a load takes the same frames on every run.
    Repeatable,
    // The same, but a load takes up to two seconds, as on a slow device.
    Sluggish,
  };

  static AssetStore& Current();

  AssetStore();
  ~AssetStore();

  // Throws std::runtime_error when the folder cannot be listed.
  void Open(const std::filesystem::path& folder, Pacing pacing);
  void AddKind(std::string kind, AssetDecoder decoder);
  // Makes an asset that was built in memory available under the key.
  void Add(const std::string& key, std::shared_ptr<Asset> asset);

  // Decodes off the main thread. The handle is done at once only when the key is already loaded.
  AssetHandle LoadAsync(std::string_view key);
  // Blocks; the handle is always done.
  AssetHandle Load(std::string_view key);

  // Blocks unless the asset is loaded. Throws std::runtime_error when it does not load or is no T.
  template <class T>
  std::shared_ptr<T> Get(std::string_view key) {
    auto asset = Load(key).Result<T>();
    if (!asset) throw std::runtime_error("The asset " + std::string(key) + " is missing or of another kind");
    return asset;
  }

  // Forgets the load, so that the next request reads the file again. The asset is freed with the last handle,
  // shared pointer or other asset that holds it: nothing in the scene may still show its sprites by then.
  void Release(const AssetHandle& handle);

  // Ends the loads that are ready. Called at the start of each frame.
  void Update();

private:
  struct State;

  std::unique_ptr<State> _state;
};

}  // namespace magpie
