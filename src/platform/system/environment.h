// What the operating system says about the process and the machine, without a window.
#pragma once

#include <filesystem>
#include <string>

namespace magpie {

// Empty when it is not set.
std::string EnvironmentVariable(const char* name);

// The culture that the first locale variable set to other than C or POSIX names, such as "ru_RU"; "en_US"
// when none is set. One that names no culture also gives "en_US", with a line in the log.
std::string SystemCulture();

// Whether an interface other than loopback is up and has an address. Nothing is sent.
bool IsAnyNetworkUp();

// The folder "assets" beside the running program. Throws when it is missing or empty.
std::filesystem::path FindAssetFolder();

// Makes a file-size limit or a closed pipe fail the write in question instead of killing the process.
void SurviveFailedWrites();

}  // namespace magpie
