/*
 * Keeps a step's record as JSON and decides whether it still holds. Load turns a record that
 * cannot be parsed into none, which makes the step run again.
 */
#include "bake/pipeline/record.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "bake/pipeline/files.h"
#include "engine/assets/checksum.h"

namespace magpie::bake {

// The member names become the JSON keys, and a lacking key throws on loading. Renaming a field
// therefore makes older records unreadable, and their steps run once more.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Input, kind, path, ending)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, tool, inputs, outputs)

std::optional<Record> Record::Load(const std::filesystem::path& file) {
  try {
    return nlohmann::json::parse(ReadFile(file).value_or("")).get<Record>();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

void Record::Save(const std::filesystem::path& file) const {
  WriteFile(file, nlohmann::json(*this).dump());
}

bool Record::IsCurrent(Workspace& workspace, std::uint64_t currentTool) const {
  const auto isUnchanged = [&](const auto& input) {
    return workspace.Fingerprint(input.first) == input.second;
  };
  const auto isIntact = [&](const auto& output) {
    const std::optional<std::string> bytes = ReadFile(workspace.folders.assets / output.first);
    return bytes && Checksum(*bytes) == output.second;
  };
  // The cheapest test comes first and the first failure ends the check. Outputs are read again in
  // full, so an asset deleted or altered by hand is made anew.
  return tool == currentTool && std::ranges::all_of(inputs, isUnchanged) &&
         std::ranges::all_of(outputs, isIntact);
}

}  // namespace magpie::bake
