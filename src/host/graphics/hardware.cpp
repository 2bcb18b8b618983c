/*
 * Holds the one description of the graphics hardware and derives the display modes from the
 * desktop's size.
 */
#include "host/graphics/hardware.h"

#include "host/window.h"

namespace host {

GraphicsHardware& Hardware() {
    static GraphicsHardware hardware;
    return hardware;
}

std::vector<DisplayMode> DisplayModes() {
    constexpr int kWidths[] = {512, 640, 800, 1024, 1152, 1280, 1440, 1600, 1920, 2048, 2560, 2880};
    constexpr int kAlwaysOffered = 1024;
    const Extent desktop = HasWindow() ? WindowExtent() : Extent{};

    std::vector<DisplayMode> modes;
    for (const int width : kWidths) {
        const int height = width * 3 / 4;
        // Widths ascend, so the first misfit ends the list. Without a window the desktop is 0 x 0
        // and 1024 x 768 comes last.
        if (width > kAlwaysOffered && (width > desktop.Width || height > desktop.Height)) break;
        for (const int bpp : {8, 16, 32}) modes.push_back({width, height, bpp});
    }
    return modes;
}

} // namespace host
