// Saving the screen: at 640 x 480 whatever the mode, or as a thumbnail.
#include "base/fatal.h"
#include "host/graphics/bitmap.h"
#include "platform/render/direct3d/device.h"
#include "platform/render/direct3d/frame.h"
#include "platform/render/tga.h"

#include <algorithm>

using namespace host;

namespace {

// Copies the visible surface through GDI into a 640 x 480 surface in system memory, then moves it
// row by row into a Picture that is shrunk if asked and saved as TGA. GDI does the scaling and the
// conversion to 24 bits, so the rest needs to know nothing of the display mode.
constexpr int kShotWidth = 640, kShotHeight = 480;

// The step number tells in the message which call failed.
void Check(Result result, int step) {
    if (result != DD_OK) FatalError("D3DGrabScreen() %d", step);
}

void CopyScreenTo(Surface& copy) {
    DeviceContext from, to;
    Check(D3D.Primary->GetDC(from), 3);
    Check(copy.GetDC(to), 4);
    to.Mode = StretchMode::Halftone;
    // Hardware modes of any size are scaled to the shot; the software path copies one to one.
    if (!(D3DUseHW ? StretchBlt(to, from, from.Pixels.Whole()) : BitBlt(to, from))) FatalError("StretchBlt fails");
    Check(D3D.Primary->ReleaseDC(), 5);
    // The copy can't be locked while its device context is out, so this must precede GrabPicture's
    // Lock.
    Check(copy.ReleaseDC(), 6);
}

Picture GrabPicture() {
    Picture picture{kShotWidth, kShotHeight};
    AllocateOrDie("out of mem in D3DGrabScreen()", [&] { picture.Pixels.resize(picture.ByteCount()); });

    Surface* copy = nullptr;
    const SurfaceDesc desc{DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY, kShotWidth, kShotHeight, kRgb888};
    Check(D3D.DirectDraw4->CreateSurface(desc, copy), 1);
    CopyScreenTo(*copy);
    if (PixelView pixels; copy->Lock(pixels) == DD_OK) {
        for (int y = 0; y < kShotHeight; ++y) {
            // Rows go one at a time because a surface may pad its lines. At(kShotWidth, y) is the
            // end of row y, not a pixel of it.
            std::copy(pixels.At(0, y), pixels.At(kShotWidth, y), &picture.Pixels[picture.OffsetOf(0, y)]);
        }
        copy->Unlock();
    }
    copy->Release();
    return picture;
}

int ShrinkFactor(Thumbnail thumbnail) {
    switch (thumbnail) {
    case Thumbnail::Half: return 2;
    case Thumbnail::Quarter: return 4;
    default: return 8;
    }
}

} // namespace

void D3DGrabScreen(std::string_view path, Thumbnail thumbnail) {
    if (!D3D.Initialised) return;
    Picture picture = GrabPicture();
    if (thumbnail != Thumbnail::None) {
        // Half gives 320 x 240, Quarter 160 x 120, and the remaining size 80 x 60.
        ShrinkPicture(picture, kShotWidth / ShrinkFactor(thumbnail), kShotHeight / ShrinkFactor(thumbnail));
    }
    SaveTGA(path, picture);
}
