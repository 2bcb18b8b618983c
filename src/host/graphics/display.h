// Pictures reach the window through here: scaled into it with their aspect kept, and no faster than the display
// shows them. Calls from other threads than the main one do nothing.
#pragma once

#include "host/graphics/pixels.h"

#include <vector>

namespace host {

// Shows a whole picture from memory, top row first, whether or not a back end runs. Alpha is ignored.
void ShowPicture(std::span<const Argb> pixels, int width, int height);

// The part of the window that a picture of this size covers.
Rect PictureArea(int width, int height);

struct CapturedPicture {
    int Width = 0, Height = 0;
    std::vector<Argb> Pixels; // top row first

    Argb At(int x, int y) const { return Pixels[y * Width + x]; }
};

// What was shown last, by any route, at its own size. Empty before the first picture.
CapturedPicture CaptureDisplay();
// The number of pictures shown so far.
int PresentCount();

} // namespace host
