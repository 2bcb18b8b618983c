/*
 * Checks that named chunks survive saving and opening, and that a damaged file is fatal. Store and
 * Fetch work on the chunks in memory; saveAndCloseInfoStream writes these to a file and empties
 * the memory, and openInfoStream brings them back.
 */
#include "host/files.h"
#include "support/fatal.h"
#include "support/scratch_tree.h"
#include "world/info_stream.h"

#include <gmock/gmock.h>

namespace {

constexpr const char* kFile = "info.dat";

void Store(std::string_view name, uint8_t value) {
    InfoStreamChunk chunk(name);
    // The whole chunk is filled and Fetch looks at its last byte, so data cut short would be
    // noticed.
    chunk.Data.fill(value);
    setInfoStreamChunk(&chunk);
}

// -1 when there is none.
int Fetch(std::string_view name) {
    InfoStreamChunk chunk(name);
    return getInfoStreamChunk(&chunk) ? chunk.Data.back() : -1;
}

} // namespace

TEST(InfoStream, ChunksSurviveARoundTripAndAreFoundInAnyCase) {
    const ScratchTree files;
    EXPECT_FALSE(openInfoStream(kFile));
    Store("A", 1);
    Store("b", 255);
    Store("a", 3);
    Store("fifteen letters and more", 4);
    saveAndCloseInfoStream(kFile);
    EXPECT_EQ(Fetch("A"), -1);

    const Bytes file = *host::ReadFile(kFile);
    ByteReader header(file, kFile);
    // Three chunks of 272 bytes, since "a" replaced "A". The second number is the size of what
    // follows the 8 bytes of header.
    EXPECT_EQ(header.U32(), 3 * 272u);
    EXPECT_EQ(header.U32(), file.size() - 8);
    // A zlib stream starts with 0x78 0x9c, and the outer text with "Ov".
    EXPECT_EQ(header.U8(), (0x78 + 'O') % 256);
    // The sum wraps within a byte: 0x9c + 0x76 is 0x112, which leaves 0x12.
    EXPECT_EQ(header.U8(), (0x9c + 'v') % 256);

    ASSERT_TRUE(openInfoStream(kFile));
    EXPECT_EQ(Fetch("A"), 3);
    EXPECT_EQ(Fetch("B"), 255);
    // Names count up to 15 characters, so the longer one is found by its beginning.
    EXPECT_EQ(Fetch("Fifteen letters"), 4);
    EXPECT_EQ(Fetch("c"), -1);
}

TEST(InfoStream, DamageIsFatal) {
    const ScratchTree files;
    EXPECT_EQ(FatalText([] { saveAndCloseInfoStream(kFile); }), "saveAndCloseInfoStream: no info is to be saved");
    Store("A", 1);
    EXPECT_EQ(FatalText([] { saveAndCloseInfoStream("none\\x.dat"); }), "saveAndCloseInfoStream: Could not open file");
    // Works without another Store: the failed save has kept the chunk.
    saveAndCloseInfoStream(kFile);
    const Bytes sound = *host::ReadFile(kFile);

    const auto open = [](ByteSpan bytes) {
        EXPECT_TRUE(host::WriteFile(kFile, bytes));
        return FatalText([] { openInfoStream(kFile); });
    };
    // Seven bytes are one short of the header; twenty hold it whole but cut the packed data.
    EXPECT_EQ(open(std::span(sound).first(7)), "openInfoStream: Error in info stream while reading header");
    EXPECT_EQ(open(std::span(sound).first(20)), "openInfoStream: Error in info stream while reading");
    // Bytes 0 and 3 belong to the unpacked size, byte 15 to the packed data.
    for (const size_t offset : {0, 3, 15}) {
        Bytes damaged = sound;
        damaged[offset] ^= 0x44;
        EXPECT_EQ(open(damaged), "openInfoStream: Error while unpacking info stream") << "byte " << offset;
    }
}
