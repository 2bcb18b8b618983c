/*
 * Converts pixels between their own format and Argb, one at a time through the view's Get and Put.
 * Masked formats go through one Channel per mask, indexed ones through the palette. The colours
 * lie packed without gaps, whatever the view's pitch, so the span must hold Width x Height of
 * them.
 */
#include "host/graphics/pixels.h"

#include <bit>
#include <climits>
#include <unordered_map>

namespace host {
namespace {

constexpr uint32_t kFull = 255;

// One channel of a format, to and from eight bits. A channel that the format lacks reads as full.
class Channel {
public:
    // The mask must be one unbroken run of at most eight bits. Green of 565, 0x07e0, gives Shift 5
    // and Largest 63.
    explicit Channel(uint32_t mask) : Shift(mask ? std::countr_zero(mask) : 0), Largest(mask >> Shift) {
        // For a missing channel Largest is 0, so every pixel decodes through this entry. Any other
        // channel overwrites it below.
        Widened[0] = kFull;
        if (Largest == 0) return;
        // Adding half the divisor rounds to nearest: 16 of 31 becomes (4080 + 15) / 31 = 132.
        for (uint32_t value = 0; value <= Largest; ++value) Widened[value] = (value * kFull + Largest / 2) / Largest;
    }

    uint32_t Decode(uint32_t pixel) const { return Widened[pixel >> Shift & Largest]; }
    // Undoes Decode: 132 becomes (4092 + 127) / 255 = 16, then moves into place. A missing channel
    // gives 0 and so leaves the other bits alone.
    uint32_t Encode(uint32_t value) const { return (value * Largest + kFull / 2) / kFull << Shift; }

private:
    int Shift;
    uint32_t Largest;
    std::array<uint8_t, kFull + 1> Widened{};
};

struct Channels {
    Channel Alpha, Red, Green, Blue;

    explicit Channels(const PixelFormat& format)
        : Alpha(format.AlphaMask), Red(format.RedMask), Green(format.GreenMask), Blue(format.BlueMask) {}
};

uint8_t NearestEntry(const PaletteEntries& palette, Argb colour) {
    int nearest = 0, nearestDistance = INT_MAX;
    for (int i = 0; i < kPaletteSize; ++i) {
        const int red = palette[i].Red - RedOf(colour);
        const int green = palette[i].Green - GreenOf(colour);
        const int blue = palette[i].Blue - BlueOf(colour);
        const int distance = red * red + green * green + blue * blue;
        // On a tie the lowest index wins. Alpha takes no part.
        if (distance >= nearestDistance) continue;
        nearest = i;
        nearestDistance = distance;
    }
    return static_cast<uint8_t>(nearest);
}

// The views come by value: the compiler then knows that writing a pixel does not change them.
template <typename Decode>
void ReadEach(const PixelView view, Argb* colour, Decode decode) {
    for (int y = 0; y < view.Height; ++y) {
        for (int x = 0; x < view.Width; ++x) *colour++ = decode(view.Get(x, y));
    }
}

template <typename Encode>
void WriteEach(const PixelView view, const Argb* colour, Encode encode) {
    for (int y = 0; y < view.Height; ++y) {
        for (int x = 0; x < view.Width; ++x) view.Put(x, y, encode(*colour++));
    }
}

} // namespace

void ReadColours(const PixelView& view, std::span<Argb> colours) {
    if (view.Format == kIndexed8) {
        ReadEach(view, colours.data(), [&](uint32_t index) {
            const PaletteEntry& entry = (*view.Palette)[index];
            return MakeArgb(kFull, entry.Red, entry.Green, entry.Blue);
        });
        return;
    }
    ReadEach(view, colours.data(), [of = Channels(view.Format)](uint32_t pixel) {
        return MakeArgb(of.Alpha.Decode(pixel), of.Red.Decode(pixel), of.Green.Decode(pixel), of.Blue.Decode(pixel));
    });
}

void WriteColours(const PixelView& view, std::span<const Argb> colours) {
    if (view.Format == kIndexed8) {
        // Remembers the answer for each colour, so the palette is searched once per distinct
        // colour and not once per pixel.
        std::unordered_map<Argb, uint8_t> known;
        WriteEach(view, colours.data(), [&](Argb colour) {
            const auto [entry, isNew] = known.try_emplace(colour);
            if (isNew) entry->second = NearestEntry(*view.Palette, colour);
            return entry->second;
        });
        return;
    }
    WriteEach(view, colours.data(), [to = Channels(view.Format)](Argb colour) {
        return to.Alpha.Encode(AlphaOf(colour)) | to.Red.Encode(RedOf(colour)) | to.Green.Encode(GreenOf(colour)) |
               to.Blue.Encode(BlueOf(colour));
    });
}

} // namespace host
