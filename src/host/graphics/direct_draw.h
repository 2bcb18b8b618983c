// DirectDraw: who owns the display, its mode, and the making of surfaces. The desktop's own mode never changes.
#pragma once

#include "host/graphics/hardware.h"
#include "host/graphics/surface.h"

namespace host {

enum class CooperativeLevel { Normal, ExclusiveFullScreen };

// Enumeration callbacks return whether to go on.
constexpr bool kEnumNext = true;
constexpr bool kEnumStop = false;

class DirectDraw : public Counted {
public:
    // The same object under a second reference count.
    Result QueryDirectDraw4(DirectDraw*& directDraw4);

    Result EnumDisplayModes(bool (*callback)(const DisplayMode& mode));
    // Only one object at a time can be exclusive.
    Result SetCooperativeLevel(CooperativeLevel level);
    Result SetDisplayMode(int width, int height, int bpp);
    Result RestoreDisplayMode();

    Result CreateSurface(SurfaceDesc desc, Surface*& surface);
    Result CreatePalette(const PaletteEntries& entries, Palette*& palette);
    Result RestoreAllSurfaces();
    Result GetAvailableVidMem(int& total, int& free);

private:
    struct Identity;
    explicit DirectDraw(std::shared_ptr<Identity> identity) : Self(std::move(identity)) {}

    std::shared_ptr<Identity> Self;

    friend Result DirectDrawCreate(const DisplayDriver* driver, DirectDraw*& directDraw);
};

void DirectDrawEnumerate(bool (*callback)(const DisplayDriver& driver));
// None means the primary display driver.
Result DirectDrawCreate(const DisplayDriver* driver, DirectDraw*& directDraw);

} // namespace host
