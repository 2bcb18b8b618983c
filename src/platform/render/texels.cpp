/*
 * Converts true-colour pixels to other formats through tables. Each channel gets 256 entries,
 * already scaled and shifted to its mask, so that a texel is only four lookups joined by OR. The
 * masks alone describe the target's channels.
 */
#include "platform/render/texels.h"

#include <algorithm>

namespace {

// What each of the 256 values of a picture's channel becomes in a texel.
using ChannelTable = std::array<uint32_t, 256>;

ChannelTable TableFor(uint32_t mask) {
    constexpr int kFractionBits = 24;
    ChannelTable table{};
    if (mask == 0) return table;
    const auto [largest, shift] = MaskShift(mask);
    for (uint32_t value = 0; value < table.size(); ++value) {
        // 255 becomes exactly 1.0 in 24 fraction bits and so reaches the largest value. For mask
        // 0xF800, 128 gives 15 of 31, and the mask cuts off the fraction left below the channel.
        const uint32_t fraction = (value << kFractionBits) / 255;
        table[value] = (fraction * largest) >> (kFractionBits - shift) & mask;
    }
    return table;
}

ChannelTable AlphaTableFor(uint32_t mask) {
    constexpr size_t kLeastOpaque = 65; // where there is only on and off
    ChannelTable table = TableFor(mask);
    // Scaling alone would set a single alpha bit only for 255.
    if (MaskShift(mask).Largest == 1) std::fill(table.begin() + kLeastOpaque, table.end(), mask);
    return table;
}

} // namespace

ChannelPosition MaskShift(uint32_t mask) {
    // An empty mask has 32 trailing zeros, and a shift by 32 is undefined; 31 gives a Largest of
    // 0. 0x07E0 gives 63 and 5.
    const int shift = std::min(std::countr_zero(mask), 31);
    return {mask >> shift, shift};
}

void ConvertTexels(const Picture& picture, const host::PixelView& texels, int step) {
    const host::PixelView view = texels; // a copy, which writing a texel cannot change
    const ChannelTable red = TableFor(view.Format.RedMask), green = TableFor(view.Format.GreenMask),
                       blue = TableFor(view.Format.BlueMask), alpha = AlphaTableFor(view.Format.AlphaMask);
    const bool hasAlpha = picture.HasAlpha();
    const size_t stride = picture.OffsetOf(step, 0);
    for (int y = 0; y < view.Height; ++y) {
        const uint8_t* pixel = &picture.Pixels[picture.OffsetOf(0, y * step)];
        for (int x = 0; x < view.Width; ++x, pixel += stride) {
            view.Put(x, y, blue[pixel[0]] | green[pixel[1]] | red[pixel[2]] | (hasAlpha ? alpha[pixel[3]] : 0));
        }
    }
}

host::Result LockWhenDrawn(host::Surface& surface, host::PixelView& texels) {
    host::Result result;
    do {
        result = surface.Lock(texels);
    } while (result == host::DDERR_WASSTILLDRAWING);
    return result;
}

host::Result SetBlackColorKey(host::Surface& surface) { return surface.SetColorKey(0); }
