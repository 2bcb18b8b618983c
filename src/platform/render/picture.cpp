/*
 * Halves pictures by averaging; the two public halvings share Halve and differ only in their
 * out-of-memory message.
 */
#include "platform/render/picture.h"

#include "base/fatal.h"

#include <algorithm>

namespace {

void Halve(Picture& picture, const char* outOfMemory) {
    Picture half{std::max(picture.Width / 2, 1), std::max(picture.Height / 2, 1), picture.BytesPerPixel};
    AllocateOrDie(outOfMemory, [&] { half.Pixels.resize(half.ByteCount()); });

    // In a picture one pixel wide or high the missing neighbour is the pixel itself, so nothing
    // beyond the edge is read: 10 above 20 gives (10 + 10 + 20 + 20) / 4 = 15.
    const size_t right = picture.Width > 1 ? picture.OffsetOf(1, 0) : 0;
    const size_t below = picture.Height > 1 ? picture.OffsetOf(0, 1) : 0;
    uint8_t* mean = half.Pixels.data();
    for (int y = 0; y < half.Height; ++y) {
        for (int x = 0; x < half.Width; ++x) {
            const uint8_t* channel = &picture.Pixels[picture.OffsetOf(2 * x, 2 * y)];
            for (int i = 0; i < half.BytesPerPixel; ++i, ++channel) {
                *mean++ =
                    static_cast<uint8_t>((channel[0] + channel[right] + channel[below] + channel[right + below]) / 4);
            }
        }
    }
    picture = std::move(half);
}

} // namespace

void HalfScalePic(Picture& picture) { Halve(picture, "out of mem. HalfScalePic()"); }

void CreateNextMIP_TGA(Picture& picture) { Halve(picture, "CreateNextMIP_TGA out of mem"); }

// Both limits must be at least 1, as no side gets smaller than that and the loop would not end.
void ShrinkPicture(Picture& picture, int largestWidth, int largestHeight) {
    do {
        HalfScalePic(picture);
    } while (picture.Width > largestWidth || picture.Height > largestHeight);
}
