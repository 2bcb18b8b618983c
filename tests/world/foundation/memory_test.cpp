#include "support/fatal.h"
#include "world/memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

static std::byte* Carve(std::ptrdiff_t size) { return static_cast<std::byte*>(GetPtrMemory(size)); }

TEST(ChunkMemory, SmallBlocksAreAlignedNeighbours) {
    EXPECT_EQ(Carve(0), nullptr);
    EXPECT_EQ(Carve(-5), nullptr);
    std::byte* first = Carve(3);
    EXPECT_EQ(Carve((1 << 20) - 8), first + 8);
    for (int megabyte = 1; megabyte < 3; ++megabyte) EXPECT_EQ(Carve(1 << 20), first + (megabyte << 20));
    EXPECT_EQ(Carve((1 << 20) - 96), first + (3 << 20));
    // A large request does not give up the 96 bytes that are left.
    Carve(2049);
    EXPECT_EQ(Carve(96), first + (4 << 20) - 96);
}

// A fresh chunk would have room for it, but would then hold few records.
TEST(ChunkMemory, OverAMegabyteARequestGetsABlockOfItsOwn) {
    constexpr std::ptrdiff_t kSize = (1 << 20) + 1;
    std::byte* first = Carve(8);
    std::byte* large = Carve(kSize);
    EXPECT_TRUE(large < first || large >= first + (4 << 20));
    std::memset(large, 1, kSize);
    EXPECT_EQ(Carve(8), first + 8);
}

TEST(ChunkMemory, The128thBlockIsFatal) {
    for (int i = 0; i < 127; ++i) Carve(4096);
    EXPECT_EQ(FatalText([] { Carve(4096); }), "to many memory chunks GetChunkMemory(128)\n");
}

// A level that begins a chunk late in play puts few records there, which must not take a large page of memory at once.
TEST(ChunkMemory, AFewRecordsTakeOnlyTheirPages) {
    constexpr size_t kChunkBytes = 4 << 20;
    std::byte* first = Carve(64);
    for (int i = 0; i < 20; ++i) std::memset(Carve(512), 1, 512);
    const size_t page = getpagesize();
    std::vector<unsigned char> resident(kChunkBytes / page);
    ASSERT_EQ(mincore(first, kChunkBytes, resident.data()), 0);
    int residentPages = 0;
    for (const unsigned char bits : resident) residentPages += bits & 1;
    EXPECT_LE(residentPages * page, 16u << 10);
}
