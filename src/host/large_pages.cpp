#include "host/large_pages.h"

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>

namespace {

// Collapses the stretch at once rather than whenever the system's scanner comes by.
#ifdef MADV_COLLAPSE
constexpr int kCollapseNow = MADV_COLLAPSE;
#else
constexpr int kCollapseNow = 25; // since Linux 6.1
#endif

} // namespace

void* host::AllocateLargePages(size_t size) {
    void* block = std::aligned_alloc(kLargePageSize, size);
    if (block) madvise(block, size, MADV_HUGEPAGE); // only a wish
    return block;
}

void* host::MapLargePageSpace(size_t size) {
    // Mapped with a large page to spare, of which the unaligned ends are given back.
    const size_t mapped = size + kLargePageSize;
    void* space = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (space == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(space);
    const std::uintptr_t aligned = (start + kLargePageSize - 1) / kLargePageSize * kLargePageSize;
    if (aligned > start) munmap(space, aligned - start);
    if (const size_t tail = start + mapped - (aligned + size); tail > 0)
        munmap(reinterpret_cast<void*>(aligned + size), tail);
    return reinterpret_cast<void*>(aligned);
}

void host::UnmapLargePageSpace(void* block, size_t size) { munmap(block, size); }

void host::PreferLargePages(void* start, size_t size) {
    // Only wishes: without large pages the records stay where they are, in small ones.
    madvise(start, size, MADV_HUGEPAGE);
    madvise(start, size, kCollapseNow);
}
