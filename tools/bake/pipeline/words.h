// The small lists that content writes inside one cell or attribute.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace magpie::bake {

// The stretches between any of the separators, without the empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

// Throws std::runtime_error unless the whole text is one finite number.
float ParseNumber(std::string_view text);

// Numbers between spaces or commas: "12 4.5" or "12,4.5".
std::vector<float> ParseNumbers(std::string_view text);

}  // namespace magpie::bake
