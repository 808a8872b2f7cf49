// Counts heap allocations, in every program that calls it.
#pragma once

#include <cstdint>

namespace magpie::playtest {

// Those of the calling thread so far; only the difference between two calls means anything. Under the address
// sanitizer this includes the C libraries' own, which are otherwise unseen.
std::uint64_t AllocationCount();

}  // namespace magpie::playtest
