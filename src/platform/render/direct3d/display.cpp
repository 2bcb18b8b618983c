// The full-screen display: its surfaces and palette, giving it up, and taking it back.
#include "base/fatal.h"
#include "host/files.h"
#include "platform/render/direct3d/device.h"
#include "platform/render/error_texts.h"
#include "platform/render/retry.h"
#include "world/screen.h"
#include "world/upcalls.h"

#include <cstdio>

using namespace host;

namespace {

// Takes the display exclusively, sets its mode, and builds the flipping pair, the depth buffer and
// the palette as separate steps that start-up calls in order. All of them work on the shared D3D
// object, and ReleaseDisplayObjects takes them down again, dependents before the objects that made
// them. While the display runs, FlipWait shows each picture and brings back lost surfaces.
// Freezing hands the desktop back without releasing anything, and DisplayFrozen remembers that
// until the display is taken again.
constexpr std::string_view kPaletteFile = "PICS\\d3dpal.bmp";
// One complex surface: the back buffer is made with the primary one and goes away with it.
constexpr uint32_t kFlippingPair = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;

// The software device works through the plain interface.
DirectDraw& SurfaceMaker() { return D3DUseHW ? *D3D.DirectDraw4 : *D3D.DirectDraw; }

bool SetDisplayMode() {
    if (D3D.DirectDraw4->SetDisplayMode(ScreenWidth, ScreenHeight, D3D.DisplayBpp) == DD_OK) return true;
    std::printf("Error SetDisplayMode(%d,%d,%d)\n", ScreenWidth, ScreenHeight, D3D.DisplayBpp);
    return false;
}

bool TakeDisplay() { return D3D.DirectDraw4->SetCooperativeLevel(CooperativeLevel::ExclusiveFullScreen) == DD_OK; }

bool ShareDisplay() { return D3D.DirectDraw4->SetCooperativeLevel(CooperativeLevel::Normal) == DD_OK; }

// Reads the two headers and leaves the reader at the colour table.
size_t ReadColourCount(ByteReader& file) {
    constexpr size_t kFileHeaderSize = 14, kInfoHeaderSize = 40, kBitCountAt = 28, kUsedColoursAt = 46;
    file.Seek(kFileHeaderSize);
    // Only the 40-byte info header is understood. Any other size, or more than 8 bits per pixel,
    // gives a count of 0, and no colours are read.
    const bool knownHeader = file.U32() == kInfoHeaderSize;
    file.Seek(kBitCountAt);
    const int bitCount = file.U16();
    file.Seek(kUsedColoursAt);
    const size_t used = file.U32();
    file.Seek(kFileHeaderSize + kInfoHeaderSize);
    if (!knownHeader || bitCount > 8) return 0;
    // A larger count would run past the end of the palette entries.
    file.Require(used <= kPaletteSize, "too many colours");
    // A count of 0 in the file means the full table for the bit depth, so 8 bits give 256 colours.
    return used ? used : 1u << bitCount;
}

void LoadPaletteFromBmp(std::string_view path) {
    const auto bytes = ReadFile(path);
    if (!bytes) return;
    ByteReader file(*bytes, path);
    PaletteEntries entries;
    for (PaletteEntry& entry : std::span(entries).first(ReadColourCount(file))) {
        // A BMP colour takes four bytes in the order blue, green, red and one unused, which is
        // skipped below.
        entry.Blue = file.U8();
        entry.Green = file.U8();
        entry.Red = file.U8();
        entry.Flags = PC_RESERVED;
        file.Skip(1);
    }
    // The device may use the colours, but not change them.
    for (PaletteEntry& entry : entries) entry.Flags |= D3DPAL_READONLY;
    // The old palette goes only after the file has been read, so a missing file leaves the present
    // one in use.
    ReleaseAndClear(D3D.Palette);
    D3D.DirectDraw4->CreatePalette(entries, D3D.Palette);
}

// `site` tells in the message which object it was.
template <typename Object>
void ReleaseLastReference(Object*& object, int site) {
    // A count above 0 means that something still holds the object, and that ends the program.
    const int remaining = ReleaseAndClear(object);
    if (remaining == 0) return;
    std::printf("Release error %d from %d\n", remaining, site);
    FatalError("RELEASE() fail");
}

bool Fail(const char* line) {
    std::printf("%s\n", line);
    return false;
}

} // namespace

bool SetCoopLevel() {
    // SetDisplayMode and ChooseTextureFormats both read this depth, so it must be settled before
    // either runs.
    D3D.DisplayBpp = D3DUseHW ? ScreenBpp : 8;
    return TakeDisplay();
}

bool CreateFullScreenSurfaces() {
    if (!SetDisplayMode()) return false;
    // The back buffer is what the device will draw into, which is why the pair also needs the 3D
    // capability.
    if (SurfaceMaker().CreateSurface({.Caps = kFlippingPair | DDSCAPS_3DDEVICE}, D3D.Primary) != DD_OK) return false;
    D3D.BackBuffer = D3D.Primary->GetAttachedSurface();
    return D3D.BackBuffer != nullptr;
}

// Must run after the device is chosen, because that decides the depth format, and before it is
// created, because Direct3D expects the depth buffer to be attached to the render target by then.
bool CreateZBuffer() {
    ChooseDepthFormat();
    std::printf("%sZ-Buffer bit depth set to %d\n", D3DUseHW ? "" : "Software ", D3D.DepthFormat.BitCount);
    if (D3D.DepthFormat.BitCount == 0) FatalError("could not set Z-buffer depth in Direct3DInit");

    // The software device rasterises with the processor and needs its depth buffer in system
    // memory.
    const uint32_t caps = DDSCAPS_ZBUFFER | (D3DUseHW ? DDSCAPS_VIDEOMEMORY : DDSCAPS_SYSTEMMEMORY);
    Result result = SurfaceMaker().CreateSurface({caps, ScreenWidth, ScreenHeight, D3D.DepthFormat}, D3D.DepthBuffer);
    if (result == DD_OK) result = D3D.BackBuffer->AddAttachedSurface(*D3D.DepthBuffer);
    if (result == DD_OK) return true;
    // Also covers a buffer that was created but could not be attached.
    ReleaseAndClear(D3D.DepthBuffer);
    std::printf("CreateZbuffer() error=%s\n", GetComErrorText(result).c_str());
    return false;
}

// Does nothing in hardware mode. Otherwise it reads the file anew on each call, including those
// from RestoreSurfaces.
void D3DCreatePalette() {
    if (!D3D.UsePalette) return;
    LoadPaletteFromBmp(kPaletteFile);
    D3D.BackBuffer->SetPalette(D3D.Palette);
    D3D.Primary->SetPalette(D3D.Palette);
}

void RestoreSurfaces() {
    for (Surface* surface : {D3D.Primary, D3D.BackBuffer, D3D.DepthBuffer}) {
        if (surface && surface->IsLost() == DDERR_SURFACELOST) surface->Restore();
    }
    D3D.DirectDraw4->RestoreAllSurfaces();
    D3DCreatePalette();
}

// Given up after a while: a display that never takes the flip again would otherwise hang the game without a word.
void FlipWait() {
    Result result = DD_OK;
    const bool flipped = Retry([&] {
        result = D3D.Primary->Flip();
        // The flip still counts as failed after a restore, so Retry comes round and flips again.
        if (result == DDERR_SURFACELOST) RestoreSurfaces();
        return result == DD_OK;
    });
    if (!flipped) FatalError("FlipWait() could not flip: %s", DirectDrawErrorText(result).c_str());
}

void FreezeDirectDraw() {
    // Without this check a second call would give up a display that is already shared.
    if (!D3D.DirectDraw4 || D3D.DisplayFrozen) return;
    while (!ShareDisplay()) PumpMessages();
    D3D.DirectDraw4->RestoreDisplayMode();
    D3D.DisplayFrozen = true;
}

// True also when there was nothing to take back. After a failure DisplayFrozen stays set, so a
// later call starts again from the top.
bool UnfreezeDirectDraw() {
    if (!D3D.DirectDraw4 || !D3D.DisplayFrozen) return true;
    if (!TakeDisplay()) return false;
    D3D.DirectDraw4->RestoreDisplayMode();
    if (!SetDisplayMode()) return false;
    std::printf("UnfreezeDirectDraw() SetDisplayMode()\n");
    D3D.DisplayFrozen = false;
    return true;
}

bool InitDirectDraw() {
    // Position 0 is the first driver that can be created, and the search stops there.
    ChooseDriver(0, false);
    D3DUseHW = false;
    std::printf("EnumModes finished\n");
    if (DirectDrawCreate(D3D.Driver, D3D.DirectDraw) != DD_OK) return Fail("Fail DDCreate");
    if (D3D.DirectDraw->QueryDirectDraw4(D3D.DirectDraw4) != DD_OK) return Fail("Fail IID_IDirectDraw4");
    if (!TakeDisplay()) return Fail("SetCooperativeLevel() fails!");
    ScreenWidth = 640;
    ScreenHeight = 480;
    D3D.DisplayBpp = 16;
    if (!SetDisplayMode()) return Fail("SetDisplayMode() fails!");
    // No 3D capability here, as no Direct3D device is made on this surface.
    if (D3D.DirectDraw4->CreateSurface({.Caps = kFlippingPair}, D3D.Primary) != DD_OK) return false;
    std::printf("All Ok!\n");
    return true;
}

void RestoreDirectDraw() {
    // DirectDraw4 is null before set-up and after the reset below, so a repeated call does
    // nothing.
    if (!D3D.DirectDraw4) return;
    std::printf("start RestoreDirectDraw\n");
    ReleaseDisplayObjects();
    D3D = {};
    std::printf("end RestoreDirectDraw\n");
}

// Set-up can stop halfway and then come here, so some of these objects may never have been made.
void ReleaseDisplayObjects() {
    // The numbers 4 to 7 only tell in the error message which release went wrong.
    enum { kHardwareDeviceSite = 4, kSoftwareDeviceSite, kDirectDraw4Site, kDirectDrawSite };
    ReleaseAndClear(D3D.Palette);
    ReleaseAndClear(D3D.Viewport);
    // The device goes before the surfaces it draws into.
    ReleaseLastReference(D3D.Device, D3DUseHW ? kHardwareDeviceSite : kSoftwareDeviceSite);
    ReleaseAndClear(D3D.DepthBuffer);
    ReleaseAndClear(D3D.Primary);
    // Releasing Primary has taken the back buffer with it, so only the pointer is left to clear.
    D3D.BackBuffer = nullptr;
    ReleaseAndClear(D3D.Direct3D);
    // The display must be handed back while there is still an interface to do it through.
    if (D3D.DirectDraw4) {
        if (!ShareDisplay()) std::printf("Fail Restore SetCoopLevel()\n");
        D3D.DirectDraw4->RestoreDisplayMode();
    }
    ReleaseLastReference(D3D.DirectDraw, kDirectDrawSite);
    ReleaseLastReference(D3D.DirectDraw4, kDirectDraw4Site);
}
