// What the game's start and size are compared with: it opens the same window, draws one triangle, and waits.
#include "host/graphics/raster.h"
#include "host/messages.h"
#include "host/window.h"

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

int main() {
    constexpr host::RasterVertex kCorners[] = {{.X = 320, .Y = 40, .Colour = 0xffff0000},
                                               {.X = 40, .Y = 440, .Colour = 0xff00ff00},
                                               {.X = 600, .Y = 440, .Colour = 0xff0000ff}};
    constexpr uint16_t kTriangle[] = {0, 1, 2};

    if (!host::RegisterWindowProcedure(nullptr) || !host::OpenWindow("Bare")) return EXIT_FAILURE;
    host::SetRasterSize(640, 480);
    host::DrawTriangles({}, kCorners, kTriangle);
    host::PresentRaster();
    std::puts("Frame drawn");
    std::fflush(stdout);
    pause();
}
