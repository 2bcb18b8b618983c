/*
 * Reads BMP files into Argb pixels and copies rectangles of pixels from one device context to
 * another. LoadImage lets ReadHeader check and parse the headers, then lays a PixelView over the
 * file's own bytes for RasterLevel to turn into Argb. StretchBlt takes its source through
 * RasterLevel too, works out one colour for each target pixel and hands them to WriteColours.
 * BitBlt is a StretchBlt between equal sizes.
 */
#include "host/graphics/bitmap.h"

#include "host/files.h"

#include <algorithm>

namespace host {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr int kLargestSide = 4096;

struct BmpHeader {
    uint32_t PixelOffset = 0;
    int Width = 0, Height = 0;
    bool TopRowFirst = false;
    PixelFormat Format;
    PaletteEntries Palette{};
};

// A failed check shows up in file.Damaged(), which the caller must test before it uses the header.
BmpHeader ReadHeader(ByteReader& file) {
    BmpHeader header;
    file.Require(file.Text(2) == "BM", "not a bitmap");
    file.Skip(8); // file size, reserved
    header.PixelOffset = file.U32();

    const uint32_t infoSize = file.U32();
    header.Width = file.I32();
    const int height = file.I32();
    header.TopRowFirst = height < 0;
    header.Height = header.TopRowFirst ? -height : height;
    file.Skip(2); // planes
    const int bitCount = file.U16();
    const bool compressed = file.U32() != 0;
    file.Skip(12); // image size, resolution
    const uint32_t usedColours = file.U32();
    file.Require(infoSize >= kInfoHeaderSize && !compressed && (bitCount == 8 || bitCount == 24), "unknown kind");
    file.Require(std::min(header.Width, header.Height) > 0 && std::max(header.Width, header.Height) <= kLargestSide,
                 "bad size");

    header.Format = bitCount == 8 ? kIndexed8 : kRgb888;
    if (header.Format != kIndexed8) return header;
    // The palette follows the info header, whose size varies: with 40 bytes it starts at 54, with
    // a longer header further on.
    file.Seek(kFileHeaderSize + infoSize);
    // A count of 0 stands for a full palette. With 16, just the first 16 entries are read and the
    // rest keep their defaults.
    const size_t colours = usedColours > 0 && usedColours < kPaletteSize ? usedColours : kPaletteSize;
    for (PaletteEntry& entry : std::span(header.Palette).first(colours)) {
        entry.Blue = file.U8();
        entry.Green = file.U8();
        entry.Red = file.U8();
        file.Skip(1);
    }
    return header;
}

// The area must hold at least one pixel, as the sums are divided by its size. Those 32-bit sums
// have room for 16,843,009 pixels at 255, a little over 4096 by 4096. The source's alpha is
// dropped.
Argb MeanColour(const std::vector<Argb>& colours, int width, const Rect& area) {
    uint32_t red = 0, green = 0, blue = 0;
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            red += RedOf(colours[y * width + x]);
            green += GreenOf(colours[y * width + x]);
            blue += BlueOf(colours[y * width + x]);
        }
    }
    const uint32_t count = area.Width() * area.Height();
    return MakeArgb(255, red / count, green / count, blue / count);
}

} // namespace

std::optional<Bitmap> LoadImage(std::string_view path) {
    auto bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    ByteReader file(*bytes, path, OnDamage::Note);
    const BmpHeader header = ReadHeader(file);
    if (file.Damaged()) return std::nullopt;

    constexpr int kRowAlignment = 4;
    const int rowBytes = header.Width * header.Format.BytesPerPixel();
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes, so the pitch
    // is 16.
    const int pitch = (rowBytes + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    file.Seek(header.PixelOffset);
    // Skipping over the rows proves that the file holds them all before the view below reads them
    // through a bare pointer.
    file.Skip(static_cast<size_t>(pitch) * header.Height);
    if (file.Damaged()) return std::nullopt;

    PixelView rows{
        bytes->data() + header.PixelOffset, header.Width, header.Height, pitch, header.Format, &header.Palette};
    // Rows stored bottom up are walked backwards from the last one. At() needs the positive pitch,
    // so the start is found before the pitch is negated.
    if (!header.TopRowFirst) {
        rows.Memory = rows.At(0, header.Height - 1);
        rows.Pitch = -pitch;
    }
    return Bitmap{header.Width, header.Height, RasterLevel(rows, std::nullopt)};
}

// The context points into the bitmap's own vector, so the bitmap must outlive it and Pixels must
// not be reallocated meanwhile.
DeviceContext CreateCompatibleDC(Bitmap& bitmap) {
    const int pitch = bitmap.Width * kXrgb8888.BytesPerPixel();
    return {{reinterpret_cast<uint8_t*>(bitmap.Pixels.data()), bitmap.Width, bitmap.Height, pitch, kXrgb8888}};
}

bool StretchBlt(const DeviceContext& to, const DeviceContext& from, const Rect& source) {
    const PixelView &target = to.Pixels, &origin = from.Pixels;
    if (source.Left < 0 || source.Top < 0 || source.Right > origin.Width || source.Bottom > origin.Height) return false;
    if (source.Width() <= 0 || source.Height() <= 0) return false;

    const std::vector<Argb> colours = RasterLevel(origin, std::nullopt);
    const auto column = [&](int x) { return source.Left + x * source.Width() / target.Width; };
    const auto row = [&](int y) { return source.Top + y * source.Height() / target.Height; };
    std::vector<Argb> stretched;
    stretched.reserve(static_cast<size_t>(target.Width) * target.Height);
    for (int y = 0; y < target.Height; ++y) {
        for (int x = 0; x < target.Width; ++x) {
            Rect area{column(x), row(y), column(x) + 1, row(y) + 1};
            // Halftone averages the source pixels up to where the next target pixel starts.
            // Shrinking 100 columns to 40, target column 1 covers source columns 2 to 4. When
            // enlarging, that start may be the same pixel, and max keeps the area from being
            // empty.
            if (to.Mode == StretchMode::Halftone) {
                area.Right = std::max(area.Right, column(x + 1));
                area.Bottom = std::max(area.Bottom, row(y + 1));
            }
            stretched.push_back(MeanColour(colours, origin.Width, area));
        }
    }
    WriteColours(target, stretched);
    return true;
}

// Only the copied view's size shrinks; memory and pitch stay those of the target. As source and
// target are then equally large, each pixel maps to itself.
bool BitBlt(const DeviceContext& to, const DeviceContext& from) {
    DeviceContext corner = to;
    corner.Pixels.Width = std::min(to.Pixels.Width, from.Pixels.Width);
    corner.Pixels.Height = std::min(to.Pixels.Height, from.Pixels.Height);
    return StretchBlt(corner, from, corner.Pixels.Whole());
}

} // namespace host
