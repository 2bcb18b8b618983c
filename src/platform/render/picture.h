// True-colour pictures in memory, and their halving for mip levels and thumbnails.
#pragma once

#include "base/bytes.h"

struct Picture {
    int Width = 0, Height = 0;
    int BytesPerPixel = 3; // blue, green, red and, with 4, alpha
    Bytes Pixels;          // top row first

    bool HasAlpha() const { return BytesPerPixel == 4; }
    size_t ByteCount() const { return static_cast<size_t>(Width) * Height * BytesPerPixel; }
    size_t OffsetOf(int x, int y) const { return (static_cast<size_t>(y) * Width + x) * BytesPerPixel; }
};

// Both average 2 x 2 pixels into one. A side of one pixel stays as it is.
void HalfScalePic(Picture& picture);
void CreateNextMIP_TGA(Picture& picture);
// Halves once, and then until the picture fits.
void ShrinkPicture(Picture& picture, int largestWidth, int largestHeight);
