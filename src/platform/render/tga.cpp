/*
 * Reads and writes true-colour TGA pictures, and the ten-byte description that the texture cache
 * stores as well. A caller takes a file through three steps with one reader: ReadTgaHeader stops
 * at the pixels, CheckPictureSize judges the sides, and DecodeTgaPixels unpacks the pixels and
 * turns the rows. Pictures in memory have their top row first, so EncodeTga writes them from the
 * bottom up.
 */
#include "platform/render/tga.h"

#include "host/files.h"

#include <algorithm>
#include <cstdio>

namespace {

enum ImageType : uint8_t { kPlainTrueColour = 2, kRunLengthTrueColour = 10 };

constexpr size_t kColourMapFieldsSize = 5;
constexpr unsigned kLargestSide = 16384;
constexpr size_t kLongestPacket = 128;
constexpr uint8_t kRepeatBit = 0x80;

// Zero has no bit set and is refused too.
bool IsValidSide(unsigned side) { return std::has_single_bit(side) && side <= kLargestSide; }

// Packets may run on into the next row, but not out of the picture.
void DecodePackets(ByteReader& reader, Picture& picture) {
    const size_t pixelSize = picture.BytesPerPixel;
    auto out = picture.Pixels.begin();
    while (out != picture.Pixels.end() && !reader.Damaged()) {
        const uint8_t head = reader.U8();
        // The low seven bits hold the count less one: 0x83 repeats the next pixel four times, 0x03
        // is followed by four pixels of their own. The count is cut to the pixels still wanted, so
        // a last packet that is too long cannot write past the end.
        const size_t count = std::min<size_t>((head & ~kRepeatBit) + 1, (picture.Pixels.end() - out) / pixelSize);
        const bool repeats = (head & kRepeatBit) != 0;
        const ByteSpan bytes = reader.Take(repeats ? pixelSize : count * pixelSize);
        for (size_t i = 0; i < (repeats ? count : 1); ++i) out = std::ranges::copy(bytes, out).out;
    }
}

void ReverseRows(Picture& picture) {
    const auto row = [&](int y) { return picture.Pixels.data() + picture.OffsetOf(0, y); };
    for (int y = 0; y < picture.Height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(picture.Height - 1 - y));
}

} // namespace

TgaImageInfo ReadTgaImageInfo(ByteReader& reader) {
    // Braces evaluate from left to right, so the fields are read in the order in which they lie in
    // the file.
    return {reader.U16(), reader.U16(), reader.U16(), reader.U16(), reader.U8(), reader.U8()};
}

void WriteTgaImageInfo(ByteWriter& writer, const TgaImageInfo& info) {
    for (const uint16_t field : {info.OriginX, info.OriginY, info.Width, info.Height}) writer.U16(field);
    writer.U8(info.BitsPerPixel);
    writer.U8(info.Descriptor);
}

std::optional<TgaHeader> ReadTgaHeader(ByteReader& reader) {
    const size_t identificationSize = reader.U8();
    reader.Skip(1); // whether there is a colour map
    const uint8_t type = reader.U8();
    reader.Skip(kColourMapFieldsSize);
    const TgaImageInfo info = ReadTgaImageInfo(reader);
    // Comes before the test of the type, which means nothing if the header was cut short.
    if (reader.Damaged()) return std::nullopt;
    if ((type != kPlainTrueColour && type != kRunLengthTrueColour) || !info.IsTrueColour()) {
        std::printf("Error: Not a Run-length encoded, True-color TGA image!\n");
        return std::nullopt;
    }
    // The identification lies behind the 18 bytes of the header, though its length is the first of
    // them.
    reader.Skip(identificationSize);
    return TgaHeader{type == kRunLengthTrueColour, info};
}

bool CheckPictureSize(std::string_view name, const TgaImageInfo& info) {
    const std::string path(name);
    if (!IsValidSide(info.Height)) std::printf("TGAPath=%s Height=%d\n", path.c_str(), info.Height);
    if (!IsValidSide(info.Width)) std::printf("TGAPath=%s Width=%d\n", path.c_str(), info.Width);
    return IsValidSide(info.Height) && IsValidSide(info.Width);
}

Picture DecodeTgaPixels(ByteReader& reader, const TgaHeader& header) {
    Picture picture{header.Info.Width, header.Info.Height, header.Info.BitsPerPixel / 8};
    // A few bytes must not be able to ask for a gigabyte.
    const size_t mostBytes = reader.Remaining() * (header.RunLength ? kLongestPacket : 1);
    // No packet yields 128 bytes for each of its own: at best, five bytes give 128 pixels of four,
    // 512 bytes. So the bound never refuses a complete picture.
    if (!reader.Require(picture.ByteCount() <= mostBytes, "the pixels are cut short")) return {};

    picture.Pixels.resize(picture.ByteCount());
    if (header.RunLength) {
        DecodePackets(reader, picture);
    } else {
        std::ranges::copy(reader.Take(picture.ByteCount()), picture.Pixels.begin());
    }
    ReverseRows(picture);
    return picture;
}

bool ReportCutShort(const ByteReader& reader) {
    if (reader.Damaged()) std::printf("%s is cut short\n", reader.Name().c_str());
    return reader.Damaged();
}

Bytes EncodeTga(const Picture& picture) {
    ByteWriter file;
    file.Zeros(2); // no identification, no colour map
    file.U8(kPlainTrueColour);
    file.Zeros(kColourMapFieldsSize);
    WriteTgaImageInfo(file, ImageInfoOf(picture));
    for (int y = picture.Height - 1; y >= 0; --y) {
        file.Append(ByteSpan(picture.Pixels).subspan(picture.OffsetOf(0, y), picture.OffsetOf(0, 1)));
    }
    return file.Data();
}

// The sides must fit in 16 bits, or the casts would cut them. Origin and descriptor stay 0.
TgaImageInfo ImageInfoOf(const Picture& picture) {
    return {.Width = static_cast<uint16_t>(picture.Width),
            .Height = static_cast<uint16_t>(picture.Height),
            .BitsPerPixel = static_cast<uint8_t>(picture.BytesPerPixel * 8)};
}

bool SaveTGA(std::string_view path, const Picture& picture) { return host::WriteFile(path, EncodeTga(picture)); }
