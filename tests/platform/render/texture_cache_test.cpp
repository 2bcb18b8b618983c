/*
 * Builds small TGA files in a scratch folder, adds them to the texture cache and compares the
 * cache file byte by byte. The file starts with a directory of 34820 bytes, a 4-byte count and
 * 2048 slots of 17 bytes, and the picture records follow it. Unusable input is either refused with
 * false or ends in a fatal error, and the tests pin down which, along with the file staying as it
 * was. The last test needs no cache and converts single pixels to the surface formats.
 */
#include "platform/render/texture_cache.h"

#include "host/files.h"
#include "platform/render/texels.h"
#include "support/fatal.h"
#include "support/scratch_tree.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sys/stat.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The header takes 18 bytes, and its first byte announces the two id bytes after it, so pixels
// start at offset 20. A reader that skipped only the header would be two bytes off. The 7 and 9
// are the picture's origin and turn up again in the cache record.
Bytes Tga(uint8_t type, uint8_t width, uint8_t height, uint8_t bits, const Bytes& pixels) {
    Bytes file = {2, 0, type, 0, 0, 0, 0, 0, 7, 0, 9, 0, width, 0, height, 0, bits, 0, 'i', 'd'};
    for (const uint8_t byte : pixels) file.push_back(byte);
    return file;
}

class TextureCache : public testing::Test {
protected:
    TextureCache() { mkdir("24bits", 0777); }

    // Static, so that the captureless lambdas given to FatalText can call it.
    static bool Add(const std::string& name, const Bytes& file) {
        EXPECT_TRUE(host::WriteFile("24bits\\" + name, file));
        return AddTGAToCache(name);
    }
    static Bytes Cache() { return host::ReadFile(kTextureCachePath).value(); }

    ScratchTree tree;
    // Bottom row first: two pixels of 1, 2, 3; then one more of them, and 4, 5, 6.
    const Bytes plain = Tga(2, 2, 2, 24, {1, 2, 3, 1, 2, 3, 1, 2, 3, 4, 5, 6});
};

TEST_F(TextureCache, StoresPicturesTopRowFirstBehindTheDirectory) {
    // Even a failed lookup leaves a cache file behind, with an empty directory.
    EXPECT_FALSE(ReadCachedPicture("a.tga"));
    EXPECT_EQ(Cache(), Bytes(34820));
    ASSERT_TRUE(Add("a.tga", plain));

    const Bytes cache = Cache();
    // The count is 1, the name fills 13 bytes padded with zeros, and the offset 0x8804 is 34820,
    // right behind the directory.
    EXPECT_THAT(Bytes(cache.begin(), cache.begin() + 21),
                ElementsAre(1, 0, 0, 0, 'a', '.', 't', 'g', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0x04, 0x88, 0, 0));
    // A record is a 10-byte head of origin, size and depth, then the texels with the rows in
    // reverse file order.
    EXPECT_THAT(Bytes(cache.begin() + 34820, cache.end()),
                ElementsAre(7, 0, 9, 0, 2, 0, 2, 0, 24, 0, 1, 2, 3, 4, 5, 6, 1, 2, 3, 1, 2, 3));

    // The first run crosses the end of a row, and the last would run far out of the picture.
    ASSERT_TRUE(Add("b.tga", Tga(10, 2, 2, 24, {0x82, 1, 2, 3, 0xff, 4, 5, 6})));
    // 0x82 repeats its pixel 3 times and 0xff 128 times, of which one still fits into the four
    // pixels. The lookup ignores case.
    EXPECT_EQ(ReadCachedPicture("B.TGA").value().Pixels, ReadCachedPicture("a.tga").value().Pixels);
}

TEST_F(TextureCache, ABadPictureLeavesNoTrace) {
    ASSERT_TRUE(Add("good.tga", plain));
    const Bytes before = Cache();
    EXPECT_FALSE(AddTGAToCache("missing.tga"));
    EXPECT_FALSE(Add("mapped.tga", Tga(1, 2, 2, 24, Bytes(12))));
    EXPECT_FALSE(Add("shallow.tga", Tga(2, 2, 2, 16, Bytes(8))));
    // These 15 characters do not fit the 13-byte name field.
    EXPECT_FALSE(Add("muchtoolong.tga", plain));
    // Unlike the other bad pictures, a width of 3 is fatal.
    EXPECT_EQ(FatalText([] { Add("odd.tga", Tga(2, 3, 2, 24, Bytes(18))); }),
              "AddTGAToCache() not a valid picture size");
    // Cut short, a picture is as unreadable as a missing one.
    EXPECT_FALSE(Add("short.tga", Tga(2, 2, 2, 32, Bytes(15))));
    // The run covers two of the four pixels, then the data ends.
    EXPECT_FALSE(Add("runs.tga", Tga(10, 2, 2, 24, {0x81, 1, 2, 3})));
    EXPECT_FALSE(Add("header.tga", Bytes(plain.begin(), plain.begin() + 11)));
    EXPECT_EQ(Cache(), before);
}

TEST_F(TextureCache, ADamagedRecordIsADiskErrorAndTheFileIsLeftAlone) {
    ASSERT_TRUE(Add("a.tga", plain));
    const Bytes whole = Cache();
    const auto changed = [&](size_t offset, uint8_t value) {
        Bytes bytes = whole;
        bytes[offset] = value;
        return bytes;
    };
    const Bytes cases[] = {
        Bytes(whole.begin(), whole.end() - 1),       // the texels are cut short
        Bytes(whole.begin(), whole.begin() + 34825), // so is the record's head
        changed(34820 + 4, 3),                       // a width that is no power of two
        changed(34820 + 8, 16),                      // a depth that is not true colour
    };
    // The stream is a temporary, so the damaged bytes are flushed and the file closed before the
    // lookup reads it.
    for (const Bytes& bytes : cases) {
        // In place: the cache stays open.
        std::ofstream("24bits/textures.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        EXPECT_EQ(FatalText([] { ReadCachedPicture("a.tga"); }), "texturecache disk error");
        EXPECT_EQ(Cache(), bytes);
    }
}

TEST_F(TextureCache, ADirectoryCutShortIsADiskError) {
    ASSERT_TRUE(host::WriteFile(kTextureCachePath, Bytes(100)));
    EXPECT_EQ(FatalText([] { ReadCachedPicture("a.tga"); }), "texturecache disk error");
    EXPECT_EQ(Cache(), Bytes(100));
}

TEST_F(TextureCache, AFullDirectoryIsFatal) {
    Bytes full(34820);
    // The count is little-endian: 8 in its second byte makes 2048, as many as there are slots.
    full[1] = 2048 >> 8;
    ASSERT_TRUE(host::WriteFile(kTextureCachePath, full));
    EXPECT_EQ(FatalText([&] { Add("a.tga", plain); }), "To many textures in cache file");
}

// Pixels come as blue, green, red and, with four bytes, alpha. Green 85 is expected as 20 of 63,
// one less than a plain shift by two bits would give.
TEST(Texels, ChannelsAreScaledDownAndOneBitAlphaTurnsOnAt65) {
    const struct {
        host::PixelFormat Format;
        Bytes Pixel;
        uint32_t Expected;
    } cases[] = {
        {host::kRgb565, {0, 85, 255}, 31 << 11 | 20 << 5}, {host::kArgb1555, {255, 0, 0, 64}, 0x001f},
        {host::kArgb1555, {255, 0, 0, 65}, 0x801f},        {host::kArgb4444, {0, 255, 0, 255}, 0xf0f0},
        {host::kArgb8888, {255, 0, 255, 255}, 0xffff00ff}, {host::kXrgb8888, {0, 0, 255}, 0x00ff0000},
    };
    for (const auto& [format, pixel, expected] : cases) {
        // Four bytes hold the widest format; zeroed, they keep the unused bytes of a 16-bit texel
        // out of the comparison.
        uint8_t memory[4] = {};
        const host::PixelView texel{memory, 1, 1, 4, format};
        ConvertTexels({1, 1, static_cast<int>(pixel.size()), pixel}, texel);
        EXPECT_EQ(texel.Get(0, 0), expected);
    }
}

} // namespace
