// Start, suspension and end of the Glide back end.
#include "base/fatal.h"
#include "game/flow/menu_state.h"
#include "platform/render/direct3d/device.h"
#include "platform/render/glide/faces.h"
#include "platform/render/glide/frame.h"
#include "platform/render/glide/library.h"
#include "platform/render/retry.h"
#include "world/screen.h"

#include <cstdio>

using namespace host::glide;

namespace {

// Set from a successful Init3dfx until End3DFX. A suspended back end is still running but has no
// window, which is why IsGlideWindowOpen needs both flags.
bool gRunning = false;
bool gSuspended = false;

void SetDefaultStates() {
    Glide.grCullMode(GR_CULL_DISABLE);
    // Depth is taken from the 1/depth that each corner carries, so no separate z has to be filled
    // in.
    Glide.grDepthBufferMode(GR_DEPTHBUFFER_WBUFFER);
    Glide.grDepthBufferFunction(GR_CMP_LESS);
    Glide.grDepthMask(true);
    SetGlideBlend(false);
    Glide.grAlphaTestFunction(GR_CMP_ALWAYS);
    // Glide otherwise assumes one shared w and the same coordinates for both texture units. Here
    // the first unit has a w of its own and the second, for detail, has its own s and t.
    Glide.grHints(GR_HINT_STWHINT, GR_STWHINT_W_DIFF_TMU0 | GR_STWHINT_ST_DIFF_TMU1);
    for (const GrTmu tmu : {GR_TMU0, GR_TMU1}) {
        Glide.grTexCombineFunction(tmu, GR_TEXTURECOMBINE_DECAL);
        // Each unit passes on its own texture alone; SetDetailTexture changes this for the first
        // unit while detail is on.
        Glide.grTexCombine(tmu, GR_COMBINE_FUNCTION_LOCAL, GR_COMBINE_FACTOR_ZERO, GR_COMBINE_FUNCTION_LOCAL,
                           GR_COMBINE_FACTOR_ZERO);
        Glide.grTexFilterMode(tmu, GR_TEXTUREFILTER_BILINEAR, GR_TEXTUREFILTER_BILINEAR);
        Glide.grTexMipMapMode(tmu, GR_MIPMAP_NEAREST, false);
        Glide.grTexClampMode(tmu, GR_TEXTURECLAMP_WRAP, GR_TEXTURECLAMP_WRAP);
    }
}

bool OpenGlideWindow() {
    // Any width other than 640 opens the 512x384 mode.
    const bool large = Options.ScreenResX == 640;
    if (!Glide.grSstWinOpen(large ? GR_RESOLUTION_640x480 : GR_RESOLUTION_512x384, GR_REFRESH_80Hz, GR_COLORFORMAT_ABGR,
                            GR_ORIGIN_UPPER_LEFT, 2, 1)) {
        return false;
    }
    // Needed at every opening, as GlideResume comes through here too and a new window does not
    // keep the old states.
    SetDefaultStates();
    SetScreenMode(large ? 640 : 512, large ? 480 : 384, 16);
    return true;
}

void GlideSuspend() {
    if (gSuspended) return;
    gSuspended = true;
    Glide.grSstWinClose();
    // Textures are downloaded again when next used. The slots themselves stay, so nothing is
    // allocated anew on resuming.
    ForgetTmuResidency();
}

void GlideResume() {
    if (!gSuspended) return;
    if (!Retry(OpenGlideWindow)) FatalError("GlideResume(): grSstWinOpen failed!");
    gSuspended = false;
}

[[noreturn]] void GiveUp(const char* message) {
    // FatalError does not come back, so this is the last chance to shut Glide down.
    Glide.grGlideShutdown();
    FatalError("%s", message);
}

constexpr RenderSlots kGlideSlots{
    .RenderFrameFunc = GlideRenderFrame,
    .DrawQuadFunc = GlideDrawQuad,
    .CreateTextureFunc = GlideCreateTexture,
    .SuspendFunc = GlideSuspend,
    .ResumeFunc = GlideResume,
    .ScreenShotFunc = GlideScreenDump,
    .LoadingFrameFunc = GlideLoadingFrame,
};

} // namespace

bool IsGlideWindowOpen() { return gRunning && !gSuspended; }

bool IsGlideSst96Board() {
    if (!IsGlideInstalled()) return false;
    LoadGlide();
    GrHwConfiguration hardware;
    if (!Glide.grSstQueryBoards(hardware) || hardware.Boards == 0) return false;
    Glide.grGlideInit();
    const bool isSst96 = Glide.grSstQueryHardware(hardware) && hardware.FirstBoardType == GR_SSTTYPE_SST96;
    // Undoes the start above, so that Init3dfx can begin afresh.
    Glide.grGlideShutdown();
    return isSst96;
}

void Init3dfx() {
    if (gRunning) return;
    std::printf("Init3DFX start\n");
    LoadGlide();
    Glide.grGlideInit();
    GrHwConfiguration hardware;
    if (!Glide.grSstQueryHardware(hardware)) GiveUp("Init3dfx(): grSstQueryHardware failed!");
    if (hardware.FirstBoardType == GR_SSTTYPE_SST96) {
        std::printf("Voodoo of type %d found\n", hardware.FirstBoardType);
    } else {
        std::printf("Voodoo1,2 board found, InitDirectDraw()\n");
        InitDirectDraw();
    }
    Glide.grSstSelect(0);
    if (!OpenGlideWindow()) GiveUp("Init3dxf(): grSstWinOpen failed!");

    gRunning = true;
    gSuspended = false;
    RenderFuncs = kGlideSlots;
    std::printf("Before 3dfx AllocateTexturecache\n");
    // The cache asks the board for its memory range, so this waits until the window is open.
    AllocateTextureCache();
    std::printf("Start Glide texturemem avail: %u\n3dfx initialize ok\n", TmuMemoryFree());
    std::fflush(stdout);
}

void End3DFX() {
    std::printf("End3DFX called\n");
    if (!gRunning) return;
    // Emptied first, so that nothing reaches the back end through the slots while it is taken
    // down.
    RenderFuncs = {};
    std::printf("End Glide texturemem avail: %u\n", TmuMemoryFree());
    ShowTextureCacheStatus();
    Glide.grGlideShutdown();
    ForgetTmuResidency();
    RestoreDirectDraw();
    gRunning = false;
    std::fflush(stdout);
}
