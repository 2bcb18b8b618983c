// From a cached picture or a BMP file to a texture surface.
#include "base/fatal.h"
#include "base/text.h"
#include "game/flow/menu_state.h"
#include "host/graphics/bitmap.h"
#include "platform/render/direct3d/device.h"
#include "platform/render/direct3d/textures.h"
#include "platform/render/texels.h"
#include "platform/render/texture_cache.h"

#include <algorithm>
#include <cstdio>

using namespace host;

namespace {

// Tiny specks that would fade to nothing in a lower level.
constexpr std::string_view kSingleLevelPictures[] = {"gunshot.tga", "gunshot2.tga", "snoflake.tga"};
constexpr int kWidestAtLowDetail = 128;

int MipLevelsFor(std::string_view name, const Picture& picture, int wanted) {
    if (std::ranges::any_of(kSingleLevelPictures, [&](auto single) { return EqualsNoCase(name, single); })) wanted = 1;
    // Counts how often the shorter side halves evenly: 256 x 64 allows 6 levels, the last being 8
    // x 2, and 48 x 48 allows 4, ending at 6 x 6. An odd side allows 0, and the texture then gets
    // no mipmaps.
    const int allowed = std::countr_zero(static_cast<unsigned>(std::min(picture.Width, picture.Height)));
    if (wanted <= allowed) return wanted;
    std::printf("Wanted mipmaplevels = %d, capping to %d, since texture dimensions are %d,%d\n", wanted, allowed,
                picture.Width, picture.Height);
    return allowed;
}

// The caller has to unlock the surface; a failed lock never returns.
PixelView LockOrDie(Surface& surface, const char* message) {
    PixelView texels;
    if (LockWhenDrawn(surface, texels) != DD_OK) FatalError("%s", message);
    return texels;
}

// Each child texel is the mean of a 2 x 2 block of its parent, taken channel by channel without
// unpacking. Both levels must have the same pixel format.
void SampleLevel(const PixelView parent, const PixelView child) {
    const PixelFormat& format = child.Format;
    for (int y = 0; y < child.Height; ++y) {
        for (int x = 0; x < child.Width; ++x) {
            // 64 bits, because four values under a mask such as FF000000 add up to more than 32
            // bits hold.
            const uint64_t a = parent.Get(2 * x, 2 * y), b = parent.Get(2 * x + 1, 2 * y),
                           c = parent.Get(2 * x, 2 * y + 1), d = parent.Get(2 * x + 1, 2 * y + 1);
            uint32_t mean = 0;
            for (const uint32_t mask : {format.RedMask, format.GreenMask, format.BlueMask, format.AlphaMask}) {
                // The mask cuts off the fraction that the division pushes into the channel below.
                // For red in 565, one full texel among three black ones is F800 / 4 = 3E00, masked
                // to 3800, which is 7 out of 31.
                mean |= ((a & mask) + (b & mask) + (c & mask) + (d & mask)) / 4 & mask;
            }
            child.Put(x, y, mean);
        }
    }
}

// The cap on the levels keeps both sides of every parent at two texels or more.
void SampleMipMaps(Surface& top) {
    constexpr const char* kCannotLock = "SampleMipMaps() can't lock surface";
    // Each child is the parent of the next round, so every level is averaged from the one above
    // it. A surface with a single level has no attached one, and the loop ends at once.
    for (Surface* parent = &top; Surface* child = parent->GetAttachedSurface(); parent = child) {
        SampleLevel(LockOrDie(*parent, kCannotLock), LockOrDie(*child, kCannotLock));
        child->Unlock();
        // Both are unlocked each round, since the child is locked again as the next parent.
        parent->Unlock();
    }
}

void DDCopyBitmap(Surface& surface, Bitmap& bitmap) {
    surface.Restore();
    const DeviceContext source = CreateCompatibleDC(bitmap);
    DeviceContext target;
    // Without a device context the surface stays as it is, and the caller still gets it.
    if (surface.GetDC(target) != DD_OK) return;
    StretchBlt(target, source, source.Pixels.Whole());
    surface.ReleaseDC();
}

} // namespace

// Null when the picture is not in the cache or the surface can't be made; a lock that fails is
// fatal instead. The top level is converted to the format chosen at start-up, and the lower ones
// are averaged from it on the surface.
Surface* LoadTextureFromCache(std::string_view name, TextureHints hints) {
    auto picture = ReadCachedPicture(name);
    if (!picture) return nullptr;
    const int levels = MipLevelsFor(name, *picture, hints.MipMapLevels);
    // Done before the surface is described, so that the surface takes the size of the picture as
    // it now stands.
    if (Options.DetailLevel == 0 && picture->Width > kWidestAtLowDetail) CreateNextMIP_TGA(*picture);

    // Direct3D manages these textures and moves them in and out of video memory itself, which is
    // why D3DResume can evict them.
    SurfaceDesc desc{.Caps = DDSCAPS_TEXTURE | DDSCAPS_TEXTUREMANAGE,
                     .Width = picture->Width,
                     .Height = picture->Height,
                     .Format = picture->HasAlpha() ? D3D.AlphaTexelFormat : D3D.TexelFormat,
                     .TextureStage = hints.Stage};
    if (levels > 0) {
        desc.Caps |= DDSCAPS_MIPMAP | DDSCAPS_COMPLEX;
        desc.MipMapCount = levels;
    }
    Surface* surface = nullptr;
    if (D3D.DirectDraw4->CreateSurface(desc, surface) != DD_OK) {
        std::printf("CreateSurface error\n");
        return nullptr;
    }
    ConvertTexels(*picture, LockOrDie(*surface, "LockSurface error!"));
    // SampleMipMaps locks the top level again, so it must be free by then.
    surface->Unlock();
    SampleMipMaps(*surface);
    return surface;
}

Surface* LoadBitmapSurface(std::string_view path) {
    auto bitmap = LoadImage(path);
    if (!bitmap) return nullptr;
    // The format is named, because a tick may ask for a texture while the menu has the display in another mode.
    const SurfaceDesc desc{DDSCAPS_TEXTURE | DDSCAPS_SYSTEMMEMORY, bitmap->Width, bitmap->Height, kIndexed8};
    Surface* surface = nullptr;
    // If creation fails, the null surface goes back to the caller.
    if (D3D.DirectDraw4->CreateSurface(desc, surface) == DD_OK) DDCopyBitmap(*surface, *bitmap);
    return surface;
}
