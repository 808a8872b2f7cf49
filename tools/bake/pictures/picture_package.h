// The installed package of vector pictures. It is read when the first picture is asked for, on any thread.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace magpie::bake {

class PicturePackage {
public:
  static constexpr const char* FILE_NAME = "icons.json";
  // What content writes before a picture's name: "noto:red-apple".
  static constexpr std::string_view PREFIX = "noto:";

  explicit PicturePackage(std::filesystem::path file) : _file(std::move(file)) {}

  // The picture's own name, which differs when `name` is one of its aliases. Throws std::runtime_error for an
  // unknown name, and when the package is not installed.
  std::string Resolve(std::string_view name) const;
  // A whole SVG document, 128 units square. Throws as Resolve does.
  std::string Document(std::string_view name) const;
  // Sorted, without the aliases.
  std::vector<std::string> Names() const;

private:
  void Load() const;

  std::filesystem::path _file;
  mutable std::mutex _mutex;
  mutable std::map<std::string, std::string, std::less<>> _bodies;
  mutable std::map<std::string, std::string, std::less<>> _aliases;
};

}  // namespace magpie::bake
