// Pixel formats, rectangles of pixels in memory, and copies between them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace host {

// Right and Bottom lie just outside.
struct Rect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
};

enum PixelFormatFlag : uint32_t {
    DDPF_ALPHAPIXELS = 1 << 0,
    DDPF_ALPHA = 1 << 1, // and no colour
    DDPF_PALETTEINDEXED8 = 1 << 2,
    DDPF_RGB = 1 << 3,
    DDPF_LUMINANCE = 1 << 4,
    DDPF_ZBUFFER = 1 << 5,
    DDPF_STENCILBUFFER = 1 << 6,
};

struct PixelFormat {
    uint32_t Flags = 0;
    int BitCount = 0;
    uint32_t RedMask = 0, GreenMask = 0, BlueMask = 0, AlphaMask = 0;

    constexpr int BytesPerPixel() const { return BitCount / 8; }
    friend constexpr bool operator==(const PixelFormat&, const PixelFormat&) = default;
};

constexpr PixelFormat kIndexed8{DDPF_RGB | DDPF_PALETTEINDEXED8, 8};
constexpr PixelFormat kRgb555{DDPF_RGB, 16, 0x7c00, 0x03e0, 0x001f};
constexpr PixelFormat kRgb565{DDPF_RGB, 16, 0xf800, 0x07e0, 0x001f};
constexpr PixelFormat kArgb1555{DDPF_RGB | DDPF_ALPHAPIXELS, 16, 0x7c00, 0x03e0, 0x001f, 0x8000};
constexpr PixelFormat kArgb4444{DDPF_RGB | DDPF_ALPHAPIXELS, 16, 0x0f00, 0x00f0, 0x000f, 0xf000};
constexpr PixelFormat kRgb888{DDPF_RGB, 24, 0xff0000, 0xff00, 0xff};
constexpr PixelFormat kXrgb8888{DDPF_RGB, 32, 0xff0000, 0xff00, 0xff};
constexpr PixelFormat kArgb8888{DDPF_RGB | DDPF_ALPHAPIXELS, 32, 0xff0000, 0xff00, 0xff, 0xff000000};

// A colour in the layout of kArgb8888.
using Argb = uint32_t;

constexpr Argb MakeArgb(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}
constexpr uint8_t AlphaOf(Argb colour) { return static_cast<uint8_t>(colour >> 24); }
constexpr uint8_t RedOf(Argb colour) { return static_cast<uint8_t>(colour >> 16); }
constexpr uint8_t GreenOf(Argb colour) { return static_cast<uint8_t>(colour >> 8); }
constexpr uint8_t BlueOf(Argb colour) { return static_cast<uint8_t>(colour); }

enum PaletteEntryFlag : uint8_t {
    PC_RESERVED = 0x01,
    PC_NOCOLLAPSE = 0x04,
    D3DPAL_READONLY = 0x40,
};

struct PaletteEntry {
    uint8_t Red = 0, Green = 0, Blue = 0, Flags = 0;
};

constexpr int kPaletteSize = 256;
using PaletteEntries = std::array<PaletteEntry, kPaletteSize>;

// Pixels that belong to someone else, top row first.
struct PixelView {
    uint8_t* Memory = nullptr;
    int Width = 0, Height = 0;
    int Pitch = 0; // bytes from one row to the next
    PixelFormat Format;
    const PaletteEntries* Palette = nullptr; // for kIndexed8

    constexpr Rect Whole() const { return {0, 0, Width, Height}; }
    uint8_t* At(int x, int y) const { return Memory + y * Pitch + x * Format.BytesPerPixel(); }

    // The pixel's own bits.
    uint32_t Get(int x, int y) const {
        const uint8_t* bytes = At(x, y);
        uint32_t value = 0;
        for (int i = 0; i < Format.BytesPerPixel(); ++i) value |= uint32_t{bytes[i]} << 8 * i;
        return value;
    }
    void Put(int x, int y, uint32_t value) const {
        uint8_t* bytes = At(x, y);
        for (int i = 0; i < Format.BytesPerPixel(); ++i) bytes[i] = static_cast<uint8_t>(value >> 8 * i);
    }
};

// Fills `colours` with all of the view's pixels, row after row. A format without alpha gives opaque ones.
void ReadColours(const PixelView& view, std::span<Argb> colours);
// The reverse. An indexed view gets the nearest colours of its palette.
void WriteColours(const PixelView& view, std::span<const Argb> colours);

} // namespace host
