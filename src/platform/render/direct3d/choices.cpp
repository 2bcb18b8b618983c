// Choosing the driver, the device and the pixel formats from what the machine offers.
#include "platform/render/direct3d/device.h"

#include <algorithm>
#include <cstdio>

using namespace host;

namespace {

// Enumeration callbacks go through what DirectDraw and Direct3D offer, and each one overwrites a
// field of D3D when it meets something better. Their return value decides whether the last
// acceptable entry wins, by going on, or the first, by stopping. The choices build on each other:
// the driver comes before DirectDraw is created, and the device comes before the depth format,
// which depends on the device's description and on DepthMode. Texture formats come last, since
// they are asked of the created device and compared with DisplayBpp.
constexpr int kBestDriver = -1;
constexpr int kLeastDepthBits = 16;

struct {
    // Either kBestDriver or a position among the drivers that could be created, counted from 0.
    int Wanted = kBestDriver;
    bool Hardware = true;
    int Counter = 0;
} gDriverSearch;

// Add-on 3D boards come last in the list; software is best served by the primary display.
bool DDEnumCallback(const DisplayDriver& driver) {
    DirectDraw* probe = nullptr;
    if (DirectDrawCreate(&driver, probe) != DD_OK) {
        std::printf("(DDEnumCallback) Fail DirectDrawCreate\n");
        return kEnumNext;
    }
    // The probe only shows that the driver works. One that fails has already been passed over and
    // takes no number in the count.
    std::printf("Device=%s\n", driver.Name);
    probe->Release();

    auto& [wanted, hardware, counter] = gDriverSearch;
    if (wanted == kBestDriver) {
        D3D.Driver = &driver;
        return hardware ? kEnumNext : kEnumStop;
    }
    // With 1 wanted, the first working driver compares 0 and is passed, and the second compares 1
    // and is taken. A number past the end of the list leaves D3D.Driver as it was.
    if (counter++ != wanted) return kEnumNext;
    D3D.Driver = &driver;
    std::printf("VideoCard=%d VideoMode=%d D3DUseHW=%d\n", wanted, VideoMode, hardware);
    return kEnumStop;
}

bool ListDisplayMode(const DisplayMode& mode) {
    std::printf("Resolution=%d x %d\n", mode.Width, mode.Height);
    return kEnumNext;
}

void NoteHardwareCaps(const DeviceDesc& desc) {
    if (desc.WBuffer) {
        D3D.DepthMode = DepthBuffering::WBuffer;
        std::printf("Found W-buffer on card!\n");
    }
    D3D.SinglePassMultitexture = desc.MaxSimultaneousTextures > 1;
    if (D3D.SinglePassMultitexture) std::printf("Found singlepass rendering!\n");
    MaxTextureWidth = desc.MaxTextureWidth;
}

bool EnumDevicesCallback(const DeviceInfo& device) {
    const DeviceDesc& desc = D3DUseHW ? device.Hardware : device.Software;
    if (!desc.HasDeviceCaps) return kEnumNext;
    if (D3DUseHW) NoteHardwareCaps(desc);
    std::printf("Desc: %s Name=%s\n", device.Description, device.Name);
    // Hardware goes on, so the last device with capabilities wins; software stops at the first.
    D3D.DeviceKind = device.Kind;
    D3D.DeviceDesc = desc;
    D3D.UsePalette = !D3DUseHW;
    return D3DUseHW ? kEnumNext : kEnumStop;
}

// A w-buffer is fine enough with 16 bits.
bool EnumZBuffer(const PixelFormat& format) {
    // The flags must match exactly, so a format that adds anything to plain depth, such as stencil
    // bits, is passed over.
    if (format.Flags != DDPF_ZBUFFER) return kEnumNext;
    std::printf("EnumZBuffer found Zbuffer bitdepth=%d\n", format.BitCount);
    if (format.BitCount >= std::max(D3D.DepthFormat.BitCount, kLeastDepthBits)) D3D.DepthFormat = format;
    return D3D.DepthMode == DepthBuffering::WBuffer && format.BitCount == kLeastDepthBits ? kEnumStop : kEnumNext;
}

uint32_t ColourMask(const PixelFormat& format) { return format.RedMask | format.GreenMask | format.BlueMask; }

// The larger mask has more bits, so 4444 wins over 1555 and 565 over 555.
bool EnumTextureFormats(const PixelFormat& format) {
    std::printf("Texture format:\nbpp=%d flags=%u rmask=%x gmask=%x bmask=%x amask=%x\n", format.BitCount, format.Flags,
                format.RedMask, format.GreenMask, format.BlueMask, format.AlphaMask);
    const bool isColour = (format.Flags & DDPF_RGB) && !(format.Flags & (DDPF_LUMINANCE | DDPF_ALPHA));
    if (format.BitCount != D3D.DisplayBpp || !isColour) return kEnumNext;

    if (format.Flags & DDPF_ALPHAPIXELS) {
        // Masks compare as plain numbers: 4444 has alpha mask F000 and 1555 has 8000. On a tie the
        // format found first stays.
        if (format.AlphaMask <= D3D.AlphaTexelFormat.AlphaMask) return kEnumNext;
        D3D.AlphaTexelFormat = format;
        if (D3DUseHW) std::printf("This is a better alpha mask!\n");
    } else if (ColourMask(format) > ColourMask(D3D.TexelFormat)) {
        D3D.TexelFormat = format;
        std::printf("This is a better texture format!\n");
    }
    return kEnumNext;
}

} // namespace

void ChooseDriver(int videoCard, bool hardware) {
    // The assignment also sets Counter back to 0, so each search counts afresh.
    gDriverSearch = {videoCard, hardware};
    DirectDrawEnumerate(DDEnumCallback);
}

// Uses the plain interface, which QueryDirectDraw4 releases in hardware mode, so the modes must be
// listed before that step.
Result ListDisplayModes() { return D3D.DirectDraw->EnumDisplayModes(ListDisplayMode); }

Result ChooseDevice() { return D3D.Direct3D->EnumDevices(EnumDevicesCallback); }

void ChooseDepthFormat() {
    if (D3DUseHW) return D3D.Direct3D->EnumZBufferFormats(EnumZBuffer);
    // The software device lists its depths in its description, and the deepest wins: 16, 32, 24
    // ends at 32.
    for (const int bits : D3D.DeviceDesc.ZBufferBitDepths) {
        if (bits > D3D.DepthFormat.BitCount) D3D.DepthFormat = {DDPF_ZBUFFER, bits};
    }
}

void ChooseTextureFormats() { D3D.Device->EnumTextureFormats(EnumTextureFormats); }
