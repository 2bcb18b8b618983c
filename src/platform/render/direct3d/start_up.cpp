// Start and end of the Direct3D back end.
#include "base/fatal.h"
#include "platform/render/direct3d/device.h"
#include "platform/render/direct3d/frame.h"
#include "platform/render/direct3d/textures.h"
#include "platform/render/error_texts.h"
#include "platform/render/retry.h"
#include "world/screen.h"

#include <cstdio>

using namespace host;

// Brings the back end up by running a fixed table of steps, each of which fills part of the shared
// D3D object for the next. Only when all have succeeded are the render slots filled, which is how
// the rest of the program reaches the drawing functions. A failed step leads to RestoreD3D, the
// same routine that ends a running back end, so it must cope with a half-built state.
D3DObjects D3D;
// Read at nearly every step, from the choice of driver to the release, so it must be set before
// InitD3D and stay put while the back end runs.
bool D3DUseHW = true;
// Goes to ChooseDriver: -1 leaves the choice to the search, 0 and up picks a working driver by
// position.
int VideoCard = -1;
// Stands until NoteHardwareCaps replaces it with the card's own limit.
int MaxTextureWidth = 256;

namespace {

constexpr float kFirstFarPlane = 65355;

// Overwrites the pointers without releasing anything, so whatever D3D holds must be released
// first.
void ResetD3DGlobals() {
    D3D = {};
    D3D.DisplayBpp = D3DUseHW ? ScreenBpp : 8;
}

void PrintChoice(const char* stage) {
    std::printf("%s VideoCard=%d VideoMode=%d D3DUseHW=%d\n", stage, VideoCard, VideoMode, D3DUseHW);
}

bool CreateDirectDraw() {
    return Retry([] { return DirectDrawCreate(D3D.Driver, D3D.DirectDraw) == DD_OK; });
}

bool EnumerateDisplayModes() {
    std::printf("Enumerate displaymodes start\n");
    return ListDisplayModes() == DD_OK;
}

bool QueryDirectDraw4() {
    if (D3D.DirectDraw->QueryDirectDraw4(D3D.DirectDraw4) != DD_OK) return false;
    // Software mode keeps the plain interface, because its surfaces are made through it.
    if (D3DUseHW) ReleaseAndClear(D3D.DirectDraw);
    return true;
}

bool WaitForCoopLevel() { return Retry(SetCoopLevel); }

bool CreateD3D() {
    if (QueryDirect3D(*D3D.DirectDraw4, D3D.Direct3D) != DD_OK) return false;
    std::printf("Enum %s devices.\n", D3DUseHW ? "hardware" : "software");
    if (ChooseDevice() == DD_OK) return true;
    std::printf("Fail enumdevices\n");
    return false;
}

// Every texture of the software device is made in this palette, so without its file none would load.
bool CreatePalette() {
    D3DCreatePalette();
    // In hardware mode no palette is wanted, and the step succeeds without one.
    return !D3D.UsePalette || D3D.Palette;
}

bool CreateD3DDevice() {
    if (!D3DUseHW) std::printf("Try create a SW device!\n");
    // DD_OK is zero, so any other result enters the branch as a failure.
    if (const Result result = D3D.Direct3D->CreateDevice(D3D.DeviceKind, *D3D.BackBuffer, D3D.Device)) {
        std::printf("%s=%s\n", D3DUseHW ? "CreateD3DDevice() error" : "res", GetComErrorText(result).c_str());
        return false;
    }
    // The formats are asked of the device itself, so this can't move ahead of its creation.
    ChooseTextureFormats();
    return true;
}

struct SetUpStep {
    bool (*Run)();
    const char* Failure;
    const char* Success = "";
};

// The order matters: modes are listed before the plain interface may go, exclusive access comes
// before the display mode, the device is chosen before the depth buffer and palette that depend on
// it, and the surfaces exist before the device that draws into them.
constexpr SetUpStep kSetUpSteps[] = {
    {CreateDirectDraw, "Fail DirectDrawCreate\n"},
    {EnumerateDisplayModes, "Fail EnumDisplayModes\n", "Enumerate displaymodes end\n"},
    {QueryDirectDraw4, "Fail IID_IDirectDraw4\n"},
    {WaitForCoopLevel, "Fail setcooplevel\n", "SetCoopLevel() succeded\n"},
    {CreateD3D, "Fail CreateD3D()\n"},
    {CreateFullScreenSurfaces, "Fail createfullscreensurfaces\n", "CreateFullScreenSurfaces() end\n"},
    {CreateZBuffer, "Fail create z buffer\n", "CreateZBuffer() end\n"},
    {CreatePalette, "Fail create palette\n", "D3DCreatePalette() end\n"},
    {CreateD3DDevice, "Fail createD3DDevice\n", "CreateD3Device() end\n"},
    {CreateViewPort, "Fail createviewport!\n", "CreateViewPort() end\n"},
};

bool RunSetUpSteps() {
    for (const SetUpStep& step : kSetUpSteps) {
        const bool succeeded = step.Run();
        std::printf("%s", succeeded ? step.Success : step.Failure);
        // Flushed at each step, so the log is complete up to here even if the next step ends the
        // program.
        std::fflush(stdout);
        if (!succeeded) return false;
    }
    return true;
}

// Reads what ChooseTextureFormats left behind: a bit count of 0 means that no format matched the
// display depth.
void CheckHardwareDevice() {
    if (D3D.TexelFormat.BitCount == 0) FatalError("Direct3D could not handle this textureformat!");
    if (D3D.AlphaTexelFormat.BitCount == 0) FatalError("Direct3D could not handle alpha textures!");
    if (D3D.UsePalette) FatalError("UsePalette in 3DHW acc mode");
}

// There is nothing to put away, but a filled slot tells callers that a back end runs.
void D3DSuspend() {}

void D3DResume() {
    RestoreSurfaces();
    // Managed textures leave video memory and are loaded again from their system copies when next
    // used.
    if (D3DUseHW) D3D.Direct3D->EvictManagedTextures();
}

constexpr RenderSlots kD3DSlots{
    .RenderFrameFunc = D3DRenderFrame,
    .DrawQuadFunc = D3DDrawQuad,
    .FreeTextureFunc = FreeTexture,
    .CreateTextureFunc = [](std::string_view name, bool) -> TextureHandle { return CreateTexture(name); },
    .SuspendFunc = D3DSuspend,
    .ResumeFunc = D3DResume,
    .ScreenShotFunc = D3DGrabScreen,
    .LoadingFrameFunc = D3DLoadingFrame,
};

} // namespace

bool InitD3D() {
    std::printf("VideoCard=%d VideoMode=%d Width=%d Height=%d BPP=%d\n", VideoCard, VideoMode, ScreenWidth,
                ScreenHeight, D3D.DisplayBpp);
    // A second call leaves the running back end alone and reports false.
    if (D3D.Initialised) return false;
    ResetD3DGlobals();
    // Set before the steps run, because RestoreD3D returns at once without it and would leave a
    // failed start uncleaned.
    D3D.Initialised = true;
    // Must follow the reset, which would wipe the chosen driver.
    ChooseDriver(VideoCard, D3DUseHW);
    PrintChoice("InitD3D1");
    if (!RunSetUpSteps()) {
        RestoreD3D();
        return false;
    }
    if (D3DUseHW) CheckHardwareDevice();

    RenderFuncs = kD3DSlots;
    std::printf("All D3D initialized!\n");
    SetDefaultRenderStates();
    SetTransforms(kFirstFarPlane);
    PrintChoice("InitD3D2");
    std::printf("Direct3D %s singlepass multitexturing\n", D3D.SinglePassMultitexture ? "can do" : "don't support");
    return true;
}

void RestoreD3D() {
    if (!D3D.Initialised) return;
    // The slots are emptied first, so nobody can draw through objects that are about to go.
    RenderFuncs = {};
    // Textures go while the device and DirectDraw still exist.
    FreeAllTextures();
    std::printf("start RestoreD3D\n");
    ReleaseDisplayObjects();
    ResetD3DGlobals();
    std::printf("end RestoreD3D\n");
}
