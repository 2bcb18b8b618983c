// Memory for records that are walked every tick.
#pragma once

#include <cstddef>

namespace host {

constexpr size_t kLargePageSize = 2 << 20;

// A block that the system is asked to map in large pages, which the processor finds much faster than thousands of
// small ones. `size` is a multiple of their size. None when memory is short; std::free releases it.
void* AllocateLargePages(size_t size);

// Address space aligned to large pages, of which only the pages touched take memory; none when it is short. A large
// page would take its whole size at the first touch, so the caller asks for them once a stretch is filled.
void* MapLargePageSpace(size_t size);
void UnmapLargePageSpace(void* block, size_t size);
// Turns a filled stretch of such space, aligned to and sized in large pages, into large pages now.
void PreferLargePages(void* start, size_t size);

} // namespace host
