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
// Over this size a request gets a block of its own even where the chunk has room, so that a chunk holds many records.
constexpr std::ptrdiff_t kLargeRequest = 1 << 20;
// Sizes are rounded up to a multiple of this: the records are 64-bit structs with pointers, which must stay aligned.
constexpr std::ptrdiff_t kAlignment = 8;

// Chunks are mapped; larger requests come from malloc.
struct Block {
    void* Start;
    bool IsChunk;
};

std::array<Block, 128> MemoryChunks;
int ChunkCount;
std::byte* ChunkPosition;
std::ptrdiff_t ChunkRest;
std::ptrdiff_t MissedBytes;
// The current chunk's first stretch that is not yet in large pages.
std::byte* SmallPagesStart;

std::byte* RecordBlock(void* block, bool isChunk, const char* failure) {
    if (!block) FatalError("%s", failure);
    MemoryChunks[ChunkCount++] = {block, isChunk};
    if (ChunkCount == std::ssize(MemoryChunks)) FatalError("to many memory chunks GetChunkMemory(%d)\n", ChunkCount);
    return static_cast<std::byte*>(block);
}

// A large page takes all its memory at the first touch, so a chunk gets them only behind what it has handed out: the
// few records that a level adds late in play would otherwise take megabytes.
void PreferLargePagesUpTo(const std::byte* filled) {
    if (!SmallPagesStart) return;
    constexpr auto kStretch = static_cast<std::ptrdiff_t>(host::kLargePageSize);
    for (; filled - SmallPagesStart >= kStretch; SmallPagesStart += kStretch) {
        host::PreferLargePages(SmallPagesStart, kStretch);
    }
}

} // namespace

void* GetPtrMemory(std::ptrdiff_t size) {
    if (size <= 0) return nullptr;
    size = (size + kAlignment - 1) / kAlignment * kAlignment;
    if (size > kLargeRequest || (size > ChunkRest && size > kSmallRequest)) {
        return RecordBlock(std::malloc(size), false, "GetPtrMemory() out of mem");
    }
    if (size > ChunkRest) {
        MissedBytes += ChunkRest;
        PreferLargePagesUpTo(ChunkPosition + ChunkRest);
        ChunkPosition = RecordBlock(host::MapLargePageSpace(kChunkSize), true, "AllocateScriptMem() out of mem");
        ChunkRest = kChunkSize;
        SmallPagesStart = ChunkPosition;
    }
    ChunkRest -= size;
    ChunkPosition += size;
    PreferLargePagesUpTo(ChunkPosition);
    return ChunkPosition - size;
}

void FreeChunkMemory() {
    while (ChunkCount > 0) {
        const Block block = MemoryChunks[--ChunkCount];
        block.IsChunk ? host::UnmapLargePageSpace(block.Start, kChunkSize) : std::free(block.Start);
    }
    ChunkPosition = SmallPagesStart = nullptr;
    ChunkRest = 0;
}

bool IsChunkMemoryHalfGone() { return ChunkCount >= std::ssize(MemoryChunks) / 2; }

void PrintMemoryStats() {
    std::printf("#Pro=%d #Obj=%d #Allocs:%d Mem: %d bytes realloc %d  Mem %d bytes #missed %d bytes #chunks %d\n",
                PMax(), OMax(), 0, 0, 0, 0, static_cast<int>(MissedBytes), ChunkCount);
}
