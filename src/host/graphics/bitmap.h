// BMP files, and copies between device contexts.
#pragma once

#include "host/graphics/surface.h"

#include <string_view>

namespace host {

struct Bitmap {
    int Width = 0, Height = 0;
    std::vector<Argb> Pixels; // top row first
};

// An uncompressed file of 8 or 24 bits a pixel; none for any other, or when it is missing or damaged.
std::optional<Bitmap> LoadImage(std::string_view path);
// A context over the bitmap's pixels.
DeviceContext CreateCompatibleDC(Bitmap& bitmap);

// Stretches a rectangle of `from` over all of `to`, in the latter's mode. False when it is not inside `from`.
bool StretchBlt(const DeviceContext& to, const DeviceContext& from, const Rect& source);
// Copies as much of the top left corner as both hold.
bool BitBlt(const DeviceContext& to, const DeviceContext& from);

} // namespace host
