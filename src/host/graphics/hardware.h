// What the graphics hardware offers. A test may change it before a back end starts.
#pragma once

#include "host/graphics/pixels.h"

#include <vector>

namespace host {

struct DisplayDriver {
    const char* Name;
    const char* Description;
};

struct GraphicsHardware {
    std::vector<DisplayDriver> Drivers = {{"display", "Primary display driver"}};
    int VideoMemory = 256 << 20;
    bool PacesPresents = true; // holds them to the display's rate

    std::vector<PixelFormat> TextureFormats = {kRgb555, kRgb565, kArgb1555, kArgb4444, kXrgb8888, kArgb8888};
    std::vector<PixelFormat> DepthFormats = {{DDPF_ZBUFFER, 16}, {DDPF_ZBUFFER, 24}};
    bool WBuffer = false;
    int SimultaneousTextures = 2;
    int MaxTextureWidth = 4096;

    bool GlideInstalled = true;
    int GlideBoards = 1;
    int GlideBoardType = 0;
    uint32_t GlideTextureMemory = 32 << 20; // on each texture unit
};

GraphicsHardware& Hardware();

struct DisplayMode {
    int Width = 0, Height = 0, Bpp = 0;

    friend constexpr bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

// Smallest first, each size at 8, 16 and 32 bits. Those above 1024 x 768 only when they fit the desktop.
std::vector<DisplayMode> DisplayModes();

} // namespace host
