// TGA files: true colour, plain or run-length encoded.
#pragma once

#include "platform/render/picture.h"

#include <optional>

// The ten bytes that describe a picture, in a TGA header and in the texture cache alike.
struct TgaImageInfo {
    static constexpr size_t kSize = 10;

    uint16_t OriginX = 0, OriginY = 0;
    uint16_t Width = 0, Height = 0;
    uint8_t BitsPerPixel = 0;
    uint8_t Descriptor = 0;

    bool IsTrueColour() const { return BitsPerPixel == 24 || BitsPerPixel == 32; }
};

TgaImageInfo ImageInfoOf(const Picture& picture);
TgaImageInfo ReadTgaImageInfo(ByteReader& reader);
void WriteTgaImageInfo(ByteWriter& writer, const TgaImageInfo& info);

struct TgaHeader {
    bool RunLength = false;
    TgaImageInfo Info;
};

// Leaves the reader at the pixels. None, with a printed line, for any other kind of picture; none without a line when
// a reader that notes damage finds the header cut short.
std::optional<TgaHeader> ReadTgaHeader(ByteReader& reader);
// Each side must be a power of two up to 16384. Prints the one that is not.
bool CheckPictureSize(std::string_view name, const TgaImageInfo& info);
// The file's rows always count as bottom row first. Pixels that are cut short are damage to the reader.
Picture DecodeTgaPixels(ByteReader& reader, const TgaHeader& header);
// For a reader that notes damage: prints which file is cut short, when it is. The only damage that a TGA file can have
// is to end too soon.
bool ReportCutShort(const ByteReader& reader);

// An uncompressed file.
Bytes EncodeTga(const Picture& picture);
// False when the file cannot be written.
bool SaveTGA(std::string_view path, const Picture& picture);
