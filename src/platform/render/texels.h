// From true-colour pictures to the pixel formats of surfaces and boards.
#pragma once

#include "host/graphics/surface.h"
#include "platform/render/picture.h"

struct ChannelPosition {
    uint32_t Largest = 0;
    int Shift = 0;
};

ChannelPosition MaskShift(uint32_t mask);

// Fills the view, which is no larger than the picture, from every `step`-th pixel of every `step`-th row.
void ConvertTexels(const Picture& picture, const host::PixelView& texels, int step = 1);

// Waits while the device is still drawing into the surface.
host::Result LockWhenDrawn(host::Surface& surface, host::PixelView& texels);
host::Result SetBlackColorKey(host::Surface& surface);
