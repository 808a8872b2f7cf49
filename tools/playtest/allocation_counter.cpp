#include "playtest/allocation_counter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// The allocator belongs to the process, so this cannot belong to an application.
thread_local std::uint64_t s_allocations = 0;

}  // namespace

std::uint64_t magpie::playtest::AllocationCount() {
  return s_allocations;
}

#if __has_feature(address_sanitizer)

// The sanitizer calls this for every allocation. Replacing operator new would blind some of its checks.
extern "C" void __sanitizer_malloc_hook(const volatile void*,
                                        std::size_t) {  // NOLINT(bugprone-reserved-identifier)
  ++s_allocations;
}

#else

// The array and non-throwing forms call this one.
void* operator new(std::size_t size) {
  ++s_allocations;
  if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) {
    return memory;
  }
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

#endif
