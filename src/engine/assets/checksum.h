// A 64-bit fingerprint of some bytes (FNV-1a), the same on every machine. It tells damaged or changed data
// from the original; it is no defence against someone who wants to forge it.
#pragma once

#include <cstdint>
#include <string_view>

namespace magpie {

constexpr std::uint64_t Checksum(std::string_view bytes) {
  constexpr std::uint64_t OFFSET_BASIS = 0xcbf29ce484222325;
  constexpr std::uint64_t PRIME = 0x100000001b3;
  std::uint64_t sum = OFFSET_BASIS;
  for (const char byte : bytes) sum = (sum ^ static_cast<unsigned char>(byte)) * PRIME;
  return sum;
}

}  // namespace magpie
