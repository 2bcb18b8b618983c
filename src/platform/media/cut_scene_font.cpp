/*
 * Turns a TGA picture into a DirectDraw surface that subtitle glyphs can be copied from. The file
 * is read and decoded in full before a surface of matching size is created, then its texels are
 * converted into the locked surface, and last black is made the colour key. The caller owns the
 * surface that comes back.
 */
#include "platform/media/cut_scene_font.h"

#include "base/text.h"
#include "host/files.h"
#include "platform/media/cut_scene_display.h"
#include "platform/render/back_end.h"
#include "platform/render/texels.h"
#include "platform/render/tga.h"

#include <cstdio>

using namespace host;

namespace {

std::optional<Picture> ReadTGA(const std::string& path) {
    const std::optional<Bytes> file = ReadFile(path);
    if (!file) {
        std::perror(path.c_str());
        return std::nullopt;
    }
    // Damage is noted while reading rather than stopping the read. ReportCutShort asks for it
    // afterwards, and a picture that decoded but was cut short is dropped.
    ByteReader in(*file, path, OnDamage::Note);
    const std::optional<TgaHeader> header = ReadTgaHeader(in);
    if (!header) {
        ReportCutShort(in);
        return std::nullopt;
    }
    const TgaImageInfo& info = header->Info;
    std::printf("TGA1: Widht:%d Height:%d Depth:%d\n", info.Width, info.Height, info.BitsPerPixel);
    if (!CheckPictureSize(path, info)) {
        std::printf("AddTGAToCache() not a valid picture size");
        return std::nullopt;
    }
    // The picture's size comes from the file, so even one that passed the check may ask for more
    // memory than there is.
    try {
        Picture picture = DecodeTgaPixels(in, *header);
        if (!ReportCutShort(in)) return picture;
    } catch (const std::bad_alloc&) {
        std::printf("out of mem");
    }
    return std::nullopt;
}

void PrintVideoMemory(DirectDraw& directDraw) {
    int total = 0, free = 0;
    CheckDirectDraw(directDraw.GetAvailableVidMem(total, free));
    std::printf("Video Memory Total=%d Free=%dBytes,Total=%dK Free%dK    Used(%d)\n", total, free, total / 1024,
                free / 1024, (total - free) / 1024);
}

// Tries video memory, then system memory, and returns null when both refuse.
Surface* CreateFontSurface(DirectDraw& directDraw, int width, int height, const PixelFormat& format) {
    Surface* surface = nullptr;
    const auto create = [&](SurfaceCap memory) {
        return directDraw.CreateSurface({DDSCAPS_OFFSCREENPLAIN | memory, width, height, format}, surface) == DD_OK;
    };
    if (create(DDSCAPS_VIDEOMEMORY)) return surface;
    std::printf("Video memory for smkfont don't work, try systemmemory\n");
    if (create(DDSCAPS_SYSTEMMEMORY)) return surface;
    std::printf("System memory for smkfont don't work\nCreateSurface error\n");
    return nullptr;
}

Surface* LoadTGASurface(const std::string& path, DirectDraw& directDraw, const PixelFormat& format) {
    const std::optional<Picture> picture = ReadTGA(path);
    if (!picture) return nullptr;
    // With a limit of 256, a picture 512 wide gives step 2 and is halved both ways. One 160 wide
    // would give 0, which the max raises to 1, as the divisions below need.
    const int step = std::max(picture->Width / MaxTextureWidth, 1);
    Surface* surface = CreateFontSurface(directDraw, picture->Width / step, picture->Height / step, format);
    if (!surface) return nullptr;
    PrintVideoMemory(directDraw);

    PixelView pixels;
    if (!CheckDirectDraw(LockWhenDrawn(*surface, pixels))) {
        std::printf("LockSurface error!");
        return surface;
    }
    // The step must be the one that sized the surface, or the texels would not fit it.
    ConvertTexels(*picture, pixels, step);
    CheckDirectDraw(surface->Unlock(), "Unlocking Surface\n");
    return surface;
}

} // namespace

Surface* LoadCutSceneFont(std::string_view name, DirectDraw& directDraw, const PixelFormat& format) {
    const std::string path = "24bits\\" + std::string(name);
    std::printf("path=%s\n", path.c_str());
    Surface* font = LoadTGASurface(path, directDraw, format);
    if (!font) return nullptr;
    // A failed colour key is reported, but the font is still returned.
    const Result keyed = SetBlackColorKey(*font);
    CheckDirectDraw(keyed, Format("Color key %x\n", keyed).c_str());
    return font;
}
