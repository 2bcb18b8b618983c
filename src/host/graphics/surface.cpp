/*
 * Keeps the pixels of drawing surfaces in memory, copies and fills them, and hands them to the
 * raster device as textures. A surface builds its attached back buffer or mip levels recursively
 * and enters itself in a registry, where handles are looked up and the calls for all surfaces find
 * their targets. Blits, fills and Unlock end in Changed, which drops outdated textures up the mip
 * chain and shows a plain primary surface. AsTexture then builds a dropped texture again. For a 3D
 * flipping pair, Flip presents the raster target and Lock reads it back.
 */
#include "host/graphics/surface.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace host {
namespace {

// All surfaces by handle. A tick on the second thread may make or free a texture while the main one shows a video.
std::mutex gRegistryLock;
std::map<uint32_t, Surface*> gRegistry;
// Counted up before use, so 0 is no surface's handle.
uint32_t gLastSerial = 0;

template <typename Visit>
void ForEachSurface(Visit visit) {
    // Held during all visits: a visitor that makes or frees a surface would wait for this lock
    // forever.
    const std::scoped_lock guard(gRegistryLock);
    for (const auto& [serial, surface] : gRegistry) visit(*surface);
}

constinit PaletteEntries gSystemPalette = [] {
    PaletteEntries greys;
    for (int i = 0; i < kPaletteSize; ++i) greys[i].Red = greys[i].Green = greys[i].Blue = static_cast<uint8_t>(i);
    return greys;
}();

// What hangs on a surface of this description: its back buffer, or its next mip level.
std::optional<SurfaceDesc> AttachedDesc(SurfaceDesc desc) {
    if ((desc.Caps & DDSCAPS_PRIMARYSURFACE) && (desc.Caps & DDSCAPS_FLIP)) {
        // Without this flag the back buffer does not ask for a back buffer of its own.
        desc.Caps &= ~DDSCAPS_PRIMARYSURFACE;
        return desc;
    }
    // An 8x2 surface with a count of 4 gets 4x1, 2x1 and 1x1 below it, with counts 3, 2 and 1. A
    // chain ends at 1x1 even if the count asks for more.
    if (!(desc.Caps & DDSCAPS_MIPMAP) || desc.MipMapCount <= 1 || desc.Width * desc.Height == 1) return std::nullopt;
    desc.Width = std::max(desc.Width / 2, 1);
    desc.Height = std::max(desc.Height / 2, 1);
    --desc.MipMapCount;
    return desc;
}

bool Contains(const SurfaceDesc& desc, const Rect& rect) {
    return rect.Left >= 0 && rect.Top >= 0 && rect.Width() > 0 && rect.Height() > 0 && rect.Right <= desc.Width &&
           rect.Bottom <= desc.Height;
}

size_t ByteCount(const SurfaceDesc& desc) {
    return static_cast<size_t>(desc.Width) * desc.Height * desc.Format.BytesPerPixel();
}

} // namespace

Surface::Surface(const SurfaceDesc& desc) : Desc(desc) {
    // The attached surface's constructor takes the registry lock too, so it must run before this
    // one does.
    if (const auto attached = AttachedDesc(desc)) {
        Attached = new Surface(*attached);
        Attached->Parent = this;
    }
    if (IsRasterTarget()) {
        Desc.Format = kXrgb8888;
        SetRasterSize(Desc.Width, Desc.Height);
    }
    const std::scoped_lock guard(gRegistryLock);
    Serial = ++gLastSerial;
    gRegistry[Serial] = this;
}

Surface::~Surface() {
    // Others may still hold the attached surface. Its Changed would otherwise walk up into this
    // freed one.
    if (Attached) Attached->Parent = nullptr;
    ReleaseAndClear(Attached);
    ReleaseAndClear(DepthBuffer);
    ReleaseAndClear(OwnPalette);
    // Taken only after the releases, since the destructor of an attached surface needs the same
    // lock.
    const std::scoped_lock guard(gRegistryLock);
    gRegistry.erase(Serial);
}

// Memory comes at the first look, so the surfaces that only stand for the raster device's buffers need none.
PixelView Surface::View() {
    // The first call fills with zeros. Desc keeps its size after construction, so later calls move
    // nothing and earlier views stay valid.
    Memory.resize(ByteCount(Desc));
    const PaletteEntries* palette = OwnPalette ? &OwnPalette->Entries() : &gSystemPalette;
    return {Memory.data(), Desc.Width, Desc.Height, Desc.Width * Desc.Format.BytesPerPixel(), Desc.Format, palette};
}

void Surface::Changed() {
    // A level's texture also contains the smaller levels below it, so a change outdates the
    // textures of all levels above, but none below.
    for (Surface* level = this; level; level = level->Parent) level->Texture.reset();
    if (!(Desc.Caps & DDSCAPS_PRIMARYSURFACE) || (Desc.Caps & DDSCAPS_FLIP)) return;
    ShowPicture(RasterLevel(View(), std::nullopt), Desc.Width, Desc.Height);
}

Result Surface::IsLost() const { return Lost ? DDERR_SURFACELOST : DD_OK; }

Result Surface::Restore() {
    // Only the flag is cleared, here and down the chain; the pixels in memory are left as they
    // are.
    Lost = false;
    return Attached ? Attached->Restore() : DD_OK;
}

Result Surface::AddAttachedSurface(Surface& depthBuffer) {
    const SurfaceDesc& other = depthBuffer.Desc;
    if (!(other.Caps & DDSCAPS_ZBUFFER) || other.Width != Desc.Width || other.Height != Desc.Height) {
        return DDERR_CANNOTATTACHSURFACE;
    }
    Hold(DepthBuffer, &depthBuffer);
    return DD_OK;
}

Result Surface::Flip() {
    if (!IsRasterTarget() || !Attached) return DDERR_NOTFLIPPABLE;
    if (Lost) return DDERR_SURFACELOST;
    PresentRaster();
    return DD_OK;
}

Result Surface::Lock(PixelView& pixels) {
    if (Lost) return DDERR_SURFACELOST;
    pixels = View();
    if (IsRasterTarget()) {
        const CapturedPicture picture = ReadRaster();
        // When the sizes differ, the caller sees what the memory held before.
        if (picture.Width == Desc.Width && picture.Height == Desc.Height) WriteColours(pixels, picture.Pixels);
    }
    Locked = true;
    return DD_OK;
}

Result Surface::Unlock() {
    if (!Locked) return DDERR_NOTLOCKED;
    Locked = false;
    Changed();
    return DD_OK;
}

Result Surface::Blt(const Rect& to, Surface& source, const Rect& from, bool keyed) {
    if (Lost || source.Lost) return DDERR_SURFACELOST;
    if (!Contains(Desc, to) || !Contains(source.Desc, from)) return DDERR_INVALIDRECT;
    if (to.Width() != from.Width() || to.Height() != from.Height()) return DDERR_UNSUPPORTED;
    if (Desc.Format != source.Desc.Format) return DDERR_INVALIDPIXELFORMAT;

    const PixelView target = View(), origin = source.View();
    for (int y = 0; y < to.Height(); ++y) {
        if (!keyed) {
            std::memmove(target.At(to.Left, to.Top + y), origin.At(from.Left, from.Top + y),
                         static_cast<size_t>(to.Width()) * Desc.Format.BytesPerPixel());
            continue;
        }
        for (int x = 0; x < to.Width(); ++x) {
            const uint32_t pixel = origin.Get(from.Left + x, from.Top + y);
            // An empty key is unequal to every pixel, so a keyed blit from a surface without one
            // copies everything.
            if (pixel != source.ColourKey) target.Put(to.Left + x, to.Top + y, pixel);
        }
    }
    Changed();
    return DD_OK;
}

Result Surface::BltColorFill(uint32_t pixel) {
    if (Lost) return DDERR_SURFACELOST;
    const PixelView view = View();
    for (int y = 0; y < view.Height; ++y) {
        for (int x = 0; x < view.Width; ++x) view.Put(x, y, pixel);
    }
    Changed();
    return DD_OK;
}

Result Surface::SetColorKey(uint32_t pixel) {
    ColourKey = pixel;
    // The levels above keep their textures, as those are marked with the key of their own top
    // surface.
    Texture.reset();
    return DD_OK;
}

Result Surface::SetPalette(Palette* palette) {
    const bool primary = Desc.Caps & DDSCAPS_PRIMARYSURFACE;
    if (Desc.Format != kIndexed8 && !IsRasterTarget()) {
        // The screen takes a palette in any mode, but one of more than 8 bits has no use for it and keeps none.
        return primary ? DD_OK : DDERR_INVALIDPIXELFORMAT;
    }
    Hold(OwnPalette, palette);
    // This is a copy: later SetEntries calls on the palette do not reach it, and setting none
    // leaves the last colours in place.
    if (palette && primary) gSystemPalette = palette->Entries();
    Texture.reset();
    return DD_OK;
}

RasterTexture& Surface::AsTexture() {
    if (Texture) return *Texture;
    std::vector<std::vector<Argb>> levels;
    // The key of the surface asked counts for all its levels; keys set on the smaller ones are
    // ignored here. The returned reference holds until the texture is next dropped, by a change or
    // by EvictAll.
    for (Surface* level = this; level; level = level->Attached) levels.push_back(RasterLevel(level->View(), ColourKey));
    Texture = std::make_unique<RasterTexture>(Desc.Width, Desc.Height, Desc.Format.AlphaMask != 0, std::move(levels));
    return *Texture;
}

Surface* Surface::FromHandle(uint32_t handle) {
    const std::scoped_lock guard(gRegistryLock);
    // Serials are not handed out twice, so an old handle finds nothing rather than a newer
    // surface. The pointer comes without a reference of its own.
    const auto found = gRegistry.find(handle);
    return found == gRegistry.end() ? nullptr : found->second;
}

void Surface::LoseAll() {
    ForEachSurface([](Surface& surface) {
        if (surface.IsInVideoMemory()) surface.Lost = true;
    });
}

void Surface::RestoreAll() {
    ForEachSurface([](Surface& surface) { surface.Lost = false; });
}

void Surface::EvictAll() {
    // Frees only the raster device's copies; AsTexture makes them again from the pixels in memory.
    ForEachSurface([](Surface& surface) { surface.Texture.reset(); });
}

int Surface::VideoMemoryInUse() {
    size_t bytes = 0;
    ForEachSurface([&](const Surface& surface) {
        // Mip levels are registered themselves and so counted one by one: 4x4 at 16 bits with
        // three levels makes 32 + 8 + 2 = 42 bytes.
        if (surface.IsInVideoMemory() && !surface.Lost) bytes += ByteCount(surface.Desc);
    });
    return static_cast<int>(bytes);
}

const PaletteEntries& GetSystemPaletteEntries() { return gSystemPalette; }

} // namespace host
