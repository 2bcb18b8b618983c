// Memory for records that are walked every tick.
#pragma once

#include <cstddef>

namespace host {

constexpr size_t kLargePageSize = 2 << 20;

// A block that the system is asked to map in large pages, which the processor finds much faster than thousands of
// small ones. `size` is a multiple of their size. None when memory is short; std::free releases it.
void* AllocateLargePages(size_t size);

} // namespace host
