// DirectDraw's surfaces and palettes.
#pragma once

#include "host/graphics/counted.h"
#include "host/graphics/raster.h"
#include "host/graphics/results.h"

#include <memory>

namespace host {

class Palette : public Counted {
public:
    explicit Palette(const PaletteEntries& entries) : Colours(entries) {}

    void SetEntries(const PaletteEntries& entries) { Colours = entries; }
    const PaletteEntries& Entries() const { return Colours; }

private:
    PaletteEntries Colours;
};

enum SurfaceCap : uint32_t {
    DDSCAPS_PRIMARYSURFACE = 1 << 0,
    DDSCAPS_FLIP = 1 << 1, // comes with one back buffer
    DDSCAPS_COMPLEX = 1 << 2,
    DDSCAPS_3DDEVICE = 1 << 3,
    DDSCAPS_OFFSCREENPLAIN = 1 << 4,
    DDSCAPS_ZBUFFER = 1 << 5,
    DDSCAPS_TEXTURE = 1 << 6,
    DDSCAPS_MIPMAP = 1 << 7,
    DDSCAPS_TEXTUREMANAGE = 1 << 8,
    DDSCAPS_VIDEOMEMORY = 1 << 9,
    DDSCAPS_SYSTEMMEMORY = 1 << 10,
};

struct SurfaceDesc {
    uint32_t Caps = 0;
    int Width = 0, Height = 0; // a primary surface has the display's
    PixelFormat Format;        // the display's when left empty
    int MipMapCount = 0;       // with the top level
    int TextureStage = 0;      // a hint
};

enum class StretchMode { Nearest, Halftone };

// Pixels as the bitmap calls see them.
struct DeviceContext {
    PixelView Pixels;
    StretchMode Mode = StretchMode::Nearest;
};

// The picture of a 3D flipping pair lives in the raster device; all other surfaces keep theirs in memory. A blit to
// a plain primary surface shows it. Surfaces in video memory are lost when the display mode changes.
class Surface : public Counted {
public:
    explicit Surface(const SurfaceDesc& desc);

    const SurfaceDesc& GetSurfaceDesc() const { return Desc; }
    Result IsLost() const;
    Result Restore();

    // The back buffer or the next mip level, which belongs to this surface; none when there is neither.
    Surface* GetAttachedSurface() const { return Attached; }
    Result AddAttachedSurface(Surface& depthBuffer);
    bool HasDepthBuffer() const { return DepthBuffer != nullptr; }
    Result Flip();

    Result Lock(PixelView& pixels);
    Result Unlock();
    Result GetDC(DeviceContext& context) { return Lock(context.Pixels); }
    Result ReleaseDC() { return Unlock(); }

    // Both rectangles have the same size and lie inside their surfaces, which have the same format. With `keyed`,
    // source pixels of the source's colour key are left out.
    Result Blt(const Rect& to, Surface& source, const Rect& from, bool keyed = false);
    Result BltColorFill(uint32_t pixel);

    Result SetColorKey(uint32_t pixel);
    bool HasColorKey() const { return ColourKey.has_value(); }
    Result SetPalette(Palette* palette);

    // The surface and its mip levels as the raster device takes them; made anew after every change.
    RasterTexture& AsTexture();
    // A number above 0 that no other surface ever has.
    uint32_t Handle() const { return Serial; }

    // For DirectDraw and Direct3D themselves.
    static Surface* FromHandle(uint32_t handle);
    static void LoseAll();
    static void RestoreAll();
    static void EvictAll();
    static int VideoMemoryInUse();

private:
    ~Surface() override;

    bool IsRasterTarget() const { return (Desc.Caps & DDSCAPS_3DDEVICE) != 0; }
    bool IsInVideoMemory() const { return (Desc.Caps & (DDSCAPS_SYSTEMMEMORY | DDSCAPS_TEXTUREMANAGE)) == 0; }
    PixelView View();
    void Changed();

    SurfaceDesc Desc;
    std::vector<uint8_t> Memory;
    uint32_t Serial = 0;
    Surface* Attached = nullptr;
    Surface* Parent = nullptr;
    Surface* DepthBuffer = nullptr;
    Palette* OwnPalette = nullptr;
    std::optional<uint32_t> ColourKey;
    std::unique_ptr<RasterTexture> Texture;
    bool Lost = false;
    bool Locked = false;
};

// The colours of the palette last set on a primary surface; a ramp of greys before that.
const PaletteEntries& GetSystemPaletteEntries();

} // namespace host
