#include "world/memory.h"

#include "host/large_pages.h"
#include "world/projects.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The table of blocks is short, and a thousand actors with their effects fill a few hundred megabytes.
constexpr std::ptrdiff_t kChunkSize = 4 << 20;
// A larger request that does not fit gets a block of its own rather than wasting the rest of the chunk.
constexpr std::ptrdiff_t kSmallRequest = 2048;
constexpr std::ptrdiff_t kAlignment = 8;

std::array<void*, 128> MemoryChunks;
int ChunkCount;
std::byte* ChunkPosition;
std::ptrdiff_t ChunkRest;
std::ptrdiff_t MissedBytes;

std::byte* RecordBlock(void* block, const char* failure) {
    if (!block) FatalError("%s", failure);
    MemoryChunks[ChunkCount++] = block;
    if (ChunkCount == std::ssize(MemoryChunks)) FatalError("to many memory chunks GetChunkMemory(%d)\n", ChunkCount);
    return static_cast<std::byte*>(block);
}

} // namespace

void* GetPtrMemory(std::ptrdiff_t size) {
    if (size <= 0) return nullptr;
    size = (size + kAlignment - 1) / kAlignment * kAlignment;
    if (size > ChunkRest) {
        if (size > kSmallRequest) return RecordBlock(std::malloc(size), "GetPtrMemory() out of mem");
        MissedBytes += ChunkRest;
        ChunkPosition = RecordBlock(host::AllocateLargePages(kChunkSize), "AllocateScriptMem() out of mem");
        ChunkRest = kChunkSize;
    }
    ChunkRest -= size;
    ChunkPosition += size;
    return ChunkPosition - size;
}

void FreeChunkMemory() {
    while (ChunkCount > 0) std::free(MemoryChunks[--ChunkCount]);
    ChunkRest = 0;
}

bool IsChunkMemoryHalfGone() { return ChunkCount >= std::ssize(MemoryChunks) / 2; }

void PrintMemoryStats() {
    std::printf("#Pro=%d #Obj=%d #Allocs:%d Mem: %d bytes realloc %d  Mem %d bytes #missed %d bytes #chunks %d\n",
                PMax(), OMax(), 0, 0, 0, 0, static_cast<int>(MissedBytes), ChunkCount);
}
