// What a step read and wrote the last time it succeeded. While all of that is as it was, and the bake program
// is the same, the step need not run again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "bake/pipeline/workspace.h"

namespace magpie::bake {

struct Record {
  std::uint64_t tool = 0;
  std::map<Input, std::uint64_t> inputs;
  std::map<std::string, std::uint64_t> outputs;

  // Gives nothing for a missing or damaged file.
  static std::optional<Record> Load(const std::filesystem::path& file);
  void Save(const std::filesystem::path& file) const;

  bool IsCurrent(Workspace& workspace, std::uint64_t currentTool) const;
};

}  // namespace magpie::bake
