/*
 * Turns short picture names into sources and keeps one loaded picture for each label, which is the
 * source followed by its parameters. Locate only finds a source, which callers then pass to Load.
 * One mutex guards both the pictures and the remembered file checks.
 */
#include "bake/worlds/picture_library.h"

#include <fmt/ranges.h>

#include "bake/pictures/picture_package.h"
#include "bake/pipeline/job.h"

namespace magpie::bake {

std::string PictureLibrary::Locate(std::string name, std::span<const std::string> folders) {
  const auto inPackage = [&](std::string_view picture) {
    return std::string(PicturePackage::PREFIX) + _job.Pictures().Resolve(picture);
  };
  const auto exists = [&](const std::string& file) {
    const std::scoped_lock lock(_mutex);
    const auto [entry, isNew] = _files.try_emplace(file);
    if (isNew) entry->second = _job.Exists(file);
    return entry->second;
  };

  // Only the first mark counts. A name that has one ignores `folders`: "harbour.crate" is tried as
  // art/scenery/harbour/crate.svg, then as art/harbour/crate.svg, and then it fails.
  if (const size_t mark = name.find_first_of("./:"); mark != std::string::npos) {
    if (name.substr(0, mark) + ':' == PicturePackage::PREFIX) return inPackage(name.substr(mark + 1));
    name[mark] = '/';
    for (const std::string_view root : {SCENERY_FOLDER, std::string_view("art/")}) {
      if (std::string file = fmt::format("{}{}.svg", root, name); exists(file)) return file;
    }
    throw std::runtime_error(fmt::format("there is no {}{}.svg", SCENERY_FOLDER, name));
  }
  for (const std::string& folder : folders) {
    if (std::string file = folder + name + ".svg"; exists(file)) return file;
  }
  try {
    return inPackage(name);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(
        fmt::format("there is no {}.svg in {}, and {}", name, fmt::join(folders, " or "), error.what()));
  }
}

const Picture& PictureLibrary::Load(const std::string& source, const SvgParameters& parameters) {
  std::string label = source;
  for (const auto& [name, value] : parameters) label += fmt::format(" {}={}", name, value);
  const std::scoped_lock lock(_mutex);
  std::unique_ptr<Picture>& picture = _pictures[label];
  // The lock is held while loading, so two threads asking for one label cannot load it twice. If
  // loading throws, the entry stays null and the next call tries again.
  if (!picture) picture = std::make_unique<Picture>(Svg::Load(_job, source, parameters), source, label);
  return *picture;
}

std::vector<const Picture*> PictureLibrary::LoadMarks(const std::string& name,
                                                      const SvgParameters& parameters) {
  const std::string start = fmt::format("{}{}-", PATTERN_FOLDER, name);
  std::vector<const Picture*> marks;
  // Counting stops at the first gap: with files 1, 2 and 4, two marks are returned. No lock is
  // taken here because Load takes it, and the mutex cannot be locked twice by one thread.
  while (_job.Exists(fmt::format("{}{}.svg", start, marks.size() + 1))) {
    marks.push_back(&Load(fmt::format("{}{}.svg", start, marks.size() + 1), parameters));
  }
  if (marks.empty()) throw std::runtime_error(fmt::format("there is no {}1.svg", start));
  return marks;
}

const Picture& PictureLibrary::Shadow() {
  return Load(std::string(PATTERN_FOLDER) + "shadow.svg");
}

}  // namespace magpie::bake
