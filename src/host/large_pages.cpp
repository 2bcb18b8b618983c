#include "host/large_pages.h"

#include <cstdlib>
#include <sys/mman.h>

void* host::AllocateLargePages(size_t size) {
    void* block = std::aligned_alloc(kLargePageSize, size);
    if (block) madvise(block, size, MADV_HUGEPAGE); // only a wish
    return block;
}
