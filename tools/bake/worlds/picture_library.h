// Finds the pictures of worlds and objects by the short names that content uses, and loads each of them once
// for each set of colours. Safe on any thread. The pictures live as long as the library.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "bake/worlds/picture.h"

namespace magpie::bake {

class PictureLibrary {
public:
  static constexpr std::string_view SCENERY_FOLDER = "art/scenery/";
  static constexpr std::string_view OBJECT_FOLDER = "art/objects/";
  static constexpr std::string_view PATTERN_FOLDER = "art/patterns/";

  explicit PictureLibrary(Job& job) : _job(job) {}

  // The source of a name: "oak" is looked for in the folders and then in the package, while "harbour/crate"
  // (or "harbour.crate") and "noto.tent" say where. Throws std::runtime_error when there is no such picture.
  std::string Locate(std::string name, std::span<const std::string> folders);
  // Throws as Svg::Load does.
  const Picture& Load(const std::string& source, const SvgParameters& parameters = {});
  // The variants "name-1.svg", "name-2.svg", ... of a ground mark. Throws std::runtime_error when there is
  // none.
  std::vector<const Picture*> LoadMarks(const std::string& name, const SvgParameters& parameters);
  // A soft disc, one unit across, with its standing point in the middle.
  const Picture& Shadow();

private:
  Job& _job;
  std::mutex _mutex;
  std::map<std::string, std::unique_ptr<Picture>> _pictures;  // By label.
  std::map<std::string, bool> _files;                         // Whether each exists.
};

}  // namespace magpie::bake
