// Whole files and folders. Steps do not call these: they go through their Job, which keeps track.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace magpie::bake {

// Gives nothing for a file that is missing, and throws for one that cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Makes the folders on the way, and never leaves half a file. Throws when the file cannot be written.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// The files at any depth below a folder whose names end in `ending`, relative to it and sorted. A missing
// folder has none.
std::vector<std::string> ListFiles(const std::filesystem::path& folder, std::string_view ending = {});

// "art/ui/panel.svg" gives "panel".
std::string Stem(std::string_view path);

}  // namespace magpie::bake
