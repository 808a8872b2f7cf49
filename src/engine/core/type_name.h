// What a type is called in the source, for log lines and node names.
#pragma once

#include <string>
#include <typeinfo>

namespace magpie {

// "magpie::AudioManager".
std::string FullTypeName(const std::type_info& type);
// "AudioManager".
std::string ShortTypeName(const std::type_info& type);

}  // namespace magpie
