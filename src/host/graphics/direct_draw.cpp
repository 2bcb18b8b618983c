/*
 * Keeps one display mode and one exclusive owner for the whole process, and creates surfaces to
 * match. Ownership belongs to the Identity that the interfaces of one object share, so any of them
 * may use it. An object must become exclusive before it sets a mode or creates the primary
 * surface. Each mode switch loses the surfaces, which RestoreAllSurfaces brings back.
 */
#include "host/graphics/direct_draw.h"

#include <algorithm>

namespace host {
namespace {

constexpr DisplayMode kDesktopMode{640, 480, 32};

DisplayMode gMode = kDesktopMode;
// The address of the owner's Identity, only ever compared and never followed.
const void* gExclusiveOwner = nullptr;

// Surfaces are lost even when the new mode equals the old one.
void SwitchMode(const DisplayMode& mode) {
    gMode = mode;
    Surface::LoseAll();
}

PixelFormat DisplayFormat() { return gMode.Bpp == 8 ? kIndexed8 : gMode.Bpp == 16 ? kRgb565 : kXrgb8888; }

// Options may come from a machine with a larger desktop. The picture is scaled anyway, so any sane size will do.
bool CanShow(const DisplayMode& mode) {
    constexpr int kSmallestSide = 200, kLargestSide = 4096;
    return std::min(mode.Width, mode.Height) >= kSmallestSide && std::max(mode.Width, mode.Height) <= kLargestSide &&
           (mode.Bpp == 8 || mode.Bpp == 16 || mode.Bpp == 32);
}

} // namespace

// What the two interfaces of one object share.
struct DirectDraw::Identity {
    // Runs when the last interface that shares it is gone. Otherwise the stale address would keep
    // every other object from becoming exclusive.
    ~Identity() { GiveUpDisplay(); }

    bool IsExclusive() const { return gExclusiveOwner == this; }
    void GiveUpDisplay() const {
        if (IsExclusive()) gExclusiveOwner = nullptr;
    }
};

void DirectDrawEnumerate(bool (*callback)(const DisplayDriver& driver)) {
    for (const DisplayDriver& driver : Hardware().Drivers) {
        if (callback(driver) == kEnumStop) return;
    }
}

Result DirectDrawCreate(const DisplayDriver* driver, DirectDraw*& directDraw) {
    if (!driver && Hardware().Drivers.empty()) return DDERR_INVALIDDIRECTDRAWGUID;
    directDraw = new DirectDraw(std::make_shared<DirectDraw::Identity>());
    return DD_OK;
}

Result DirectDraw::QueryDirectDraw4(DirectDraw*& directDraw4) {
    // The new interface counts its own references but shares Self, so it is exclusive whenever
    // this one is.
    directDraw4 = new DirectDraw(Self);
    return DD_OK;
}

Result DirectDraw::EnumDisplayModes(bool (*callback)(const DisplayMode& mode)) {
    for (const DisplayMode& mode : DisplayModes()) {
        if (callback(mode) == kEnumStop) break;
    }
    return DD_OK;
}

Result DirectDraw::SetCooperativeLevel(CooperativeLevel level) {
    // This succeeds for an object that was not exclusive too, and leaves the mode as it is.
    if (level == CooperativeLevel::Normal) {
        Self->GiveUpDisplay();
        return DD_OK;
    }
    if (gExclusiveOwner && !Self->IsExclusive()) return DDERR_EXCLUSIVEMODEALREADYSET;
    gExclusiveOwner = Self.get();
    return DD_OK;
}

Result DirectDraw::SetDisplayMode(int width, int height, int bpp) {
    if (!Self->IsExclusive()) return DDERR_NOEXCLUSIVEMODE;
    if (!CanShow({width, height, bpp})) return DDERR_INVALIDMODE;
    SwitchMode({width, height, bpp});
    return DD_OK;
}

Result DirectDraw::RestoreDisplayMode() {
    // Unlike SetDisplayMode, this also works while nobody is exclusive, so the desktop mode can
    // come back after the display was given up.
    if (gExclusiveOwner && !Self->IsExclusive()) return DDERR_EXCLUSIVEMODEALREADYSET;
    SwitchMode(kDesktopMode);
    return DD_OK;
}

Result DirectDraw::CreateSurface(SurfaceDesc desc, Surface*& surface) {
    // The primary surface takes its size from the mode, whatever was asked. This precedes the size
    // check, which would refuse a description without a size.
    if (desc.Caps & DDSCAPS_PRIMARYSURFACE) {
        if (!Self->IsExclusive()) return DDERR_NOEXCLUSIVEMODE;
        desc.Width = gMode.Width;
        desc.Height = gMode.Height;
    }
    // The format must be settled before the bytes are counted below.
    if (desc.Format == PixelFormat{}) desc.Format = DisplayFormat();
    if (desc.Width <= 0 || desc.Height <= 0) return DDERR_INVALIDPARAMS;
    if ((desc.Caps & DDSCAPS_TEXTUREMANAGE) && std::max(desc.Width, desc.Height) > Hardware().MaxTextureWidth) {
        return DDERR_TOOBIGSIZE;
    }
    // 40000 by 40000 pixels of 4 bytes are 6.4 billion bytes, too many for an int.
    const int64_t bytes = int64_t{desc.Width} * desc.Height * desc.Format.BytesPerPixel();
    if ((desc.Caps & DDSCAPS_VIDEOMEMORY) && Surface::VideoMemoryInUse() + bytes > Hardware().VideoMemory) {
        return DDERR_OUTOFVIDEOMEMORY;
    }
    surface = new Surface(desc);
    return DD_OK;
}

Result DirectDraw::CreatePalette(const PaletteEntries& entries, Palette*& palette) {
    palette = new Palette(entries);
    return DD_OK;
}

Result DirectDraw::RestoreAllSurfaces() {
    Surface::RestoreAll();
    return DD_OK;
}

Result DirectDraw::GetAvailableVidMem(int& total, int& free) {
    total = Hardware().VideoMemory;
    free = std::max(total - Surface::VideoMemoryInUse(), 0);
    return DD_OK;
}

} // namespace host
