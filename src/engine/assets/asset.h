// Anything that the asset store loads by key. A loaded asset is shared and stays until it is released or the
// application stops. The game releases nothing while it runs, so a plain pointer to it, or into it, is safe
// to keep.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace magpie {

class Asset {
public:
  virtual ~Asset() = default;

  // The key that it was loaded under.
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  // The keys of the assets that must be loaded before this one counts as loaded.
  virtual std::vector<std::string> Requirements() const { return {}; }
  // Called once on the main thread when the requirements are there. Throwing fails the load.
  virtual void OnLoaded() {}

private:
  std::string _name;
};

struct AssetFile {
  std::string key;
  std::filesystem::path path;
  std::string bytes;
};

// Runs on a worker thread, so it touches nothing of the application (no AppLocal, no Log). It reports a
// damaged file by throwing a std::exception.
using AssetDecoder = std::function<std::shared_ptr<Asset>(const AssetFile&)>;

// Throws std::runtime_error, naming the file, when it cannot be read or is no file, as a folder, a pipe or a
// device. It never waits for one to be written to.
std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace magpie
