// Faces are not sorted by depth. A fixed order of passes keeps opaque, keyed, translucent and additive ones apart.
#include "platform/render/direct3d/frame.h"

#include "actors/weapons/first_person_weapon.h"
#include "base/fatal.h"
#include "game/flow/menu_state.h"
#include "game/interface/interface.h"
#include "game/interface/loading_screen.h"
#include "platform/render/direct3d/batch.h"
#include "platform/render/direct3d/device.h"
#include "platform/render/flares.h"
#include "platform/render/scene.h"
#include "platform/render/weather.h"
#include "world/screen.h"

using namespace host;

namespace {

// The world is still settling in the first frames of a process, so they are not shown.
constexpr int kHiddenFrames = 9;

// The passes are drawn in this order. Keyed faces still write depth; the later three are
// alpha-tested and only compare with it.
enum class DeferredPass { Keyed, KeyedWithAlpha, Translucent, Additive };

// Holds bare pointers into the display list, so an entry is good only for the frame that recorded
// it.
struct DeferredFace {
    ::Face* Face;
    const ::Project* Project;
    DeferredPass Pass;
};

// Filled by DrawOpaqueFaces, which clears it first, and read by DrawDeferredFaces later in the
// same frame.
std::vector<DeferredFace> DeferredFaces;
int gStartUpFrames = 0;
// Whether quads stand in the world at their depth, or lie flat on the screen.
bool gQuadDepth = true;

RenderStates& States() { return D3D.Device->States; }

void SetMipFilter(Filter filter) {
    for (TextureStageStates& stage : D3D.Device->Stages) stage.MipFilter = filter;
}

// Only the top detail level, 255, blends between two mip levels; the others take the nearest one.
Filter UsualMipFilter() { return Options.DetailLevel == 255 ? Filter::Linear : Filter::Point; }

// Filtering would smear the key colour into the edges of a keyed quad.
void SetQuadColourKey(bool on) {
    States().ColorKeyEnable = on;
    D3D.Device->Stages[0].MinFilter = D3D.Device->Stages[0].MagFilter = on ? Filter::Point : Filter::Linear;
}

// Called again before the background, the opaque faces and the weapon, because the steps between
// them switch depth testing, depth writing or the colour key.
void SetWorldStates() {
    SetQuadColourKey(false);
    SetMipFilter(UsualMipFilter());
    States().ZEnable = D3D.DepthMode;
    States().ZWriteEnable = true;
    States().TexturePerspective = true;
    gQuadDepth = true;
}

// Depth testing is off, so whatever is drawn last lies on top. The next frame's SetWorldStates
// undoes all this.
void SetOverlayStates() {
    SetQuadColourKey(false);
    SetAdditive(false);
    SetMipFilter(Filter::None);
    States().ZEnable = DepthBuffering::Off;
    States().TexturePerspective = false;
    gQuadDepth = false;
}

template <typename Draw>
void ShowOverlayOnBlack(Draw draw) {
    ClearViewportToBlack();
    SetOverlayStates();
    D3D.Device->BeginScene();
    draw();
    D3D.Device->EndScene();
    FlipWait();
}

void DrawBackground() {
    SetWorldStates();
    // With depth off the background covers the old picture and leaves no depth behind, so
    // everything drawn later lands in front of it.
    States().ZEnable = DepthBuffering::Off;
    States().TexturePerspective = D3DUseHW;
    SetFadeDistance(std::nullopt);
    ForEachListedProject([](const Project& project) {
        if (IsBackground(project)) ForEachVisibleFace(project, [&](Face& face) { SubmitFace(face, &project); });
    });
    // Empties the batch before DrawOpaqueFaces changes the states.
    FlushBatch();
}

// Draws one layer of the land per call: the ground goes with the opaque faces, the water after
// them.
void DrawLand(const Project& landView, LandLayer layer) {
    SetDetailPass(true);
    ForEachVisibleFace(landView, [&](Face& face) {
        if (LayerOf(face) == layer) SubmitFace(face, &landView);
    });
    SetDetailPass(false);
}

DeferredPass PassOf(const Face& face, bool textureHasAlpha) {
    // Additive is tested first, so a face that is both additive and keyed goes to the additive
    // pass. One that is neither is translucent, whatever its texture holds.
    if (face.Flags.Has(FaceFlag::Additive)) return DeferredPass::Additive;
    if (!face.Flags.Has(FaceFlag::ColourKeyed)) return DeferredPass::Translucent;
    return textureHasAlpha ? DeferredPass::KeyedWithAlpha : DeferredPass::Keyed;
}

// Sorts a face at once: faces without a texture are dropped, solid ones go to the batch,
// see-through ones wait in DeferredFaces.
void DrawOrDefer(Face& face, const Project& project) {
    if (!face.Texture) return;
    const bool hasAlpha = AsD3DTexture(face.Texture)->HasAlpha;
    if (!IsSeeThrough(face, project, hasAlpha)) return SubmitFace(face, &project);
    AllocateOrDie("out of mem", [&] { DeferredFaces.push_back({&face, &project, PassOf(face, hasAlpha)}); });
}

void DrawOpaqueFaces(const Project* weapon) {
    SetWorldStates();
    SetFadeDistance(FarPlane);
    DeferredFaces.clear();
    ForEachListedProject([&](const Project& project) {
        // The background is already drawn, and the weapon gets a pass of its own at the end. A
        // null weapon matches no project.
        if (IsBackground(project) || &project == weapon) return;
        if (&project == LandView()) return DrawLand(project, LandLayer::Ground);
        ForEachVisibleFace(project, [&](Face& face) { DrawOrDefer(face, project); });
    });
    FlushBatch();
}

// Goes through the whole list for one kind, keeping the order in which the faces were deferred.
// The flush at the end lets the caller change states before the next pass.
void DrawDeferredPass(DeferredPass pass) {
    for (const DeferredFace& deferred : DeferredFaces) {
        if (deferred.Pass == pass) SubmitFace(*deferred.Face, deferred.Project);
    }
    FlushBatch();
}

void SetAlphaTest(bool on) {
    States().AlphaTestEnable = on;
    // With a reference of 0, Greater drops only texels whose alpha is exactly 0; an alpha of 1
    // still passes.
    States().AlphaFunc = on ? Comparison::Greater : Comparison::Always;
    States().AlphaRef = 0;
}

// Only what the colour key cuts out cleanly still writes depth.
void DrawDeferredFaces() {
    DrawDeferredPass(DeferredPass::Keyed);
    // From here on a face no longer hides what is drawn behind it later. The keyed pass has to be
    // flushed before this.
    States().ZWriteEnable = false;
    SetAlphaTest(true);
    DrawDeferredPass(DeferredPass::KeyedWithAlpha);
    DrawDeferredPass(DeferredPass::Translucent);
    DrawDeferredPass(DeferredPass::Additive);
    SetAlphaTest(false);
    States().ColorKeyEnable = false;
}

void DrawSprites() {
    // Depth writing is still off from the deferred faces, so flares leave no depth. It comes back
    // on just before the weather.
    if (D3DUseHW) {
        SetAdditive(true);
        DrawFlares();
        SetAdditive(false);
    }
    States().ZWriteEnable = true;
    DrawWeatherParticles();
}

// It has a depth range of its own, so that it never pokes into a wall.
void DrawWeapon(const Project& weapon) {
    SetWorldStates();
    // Only depth is cleared, so the weapon covers the finished picture without being hidden by it.
    ClearZBufferOnly();
    // The far plane follows the weapon's size: a radius of 20 puts it at 60. The next frame sets
    // the world's projection again.
    SetTransforms(3 * weapon.Radius);
    ForEachVisibleFace(weapon, [](Face& face) { SubmitFace(face, nullptr); });
    FlushBatch();
}

} // namespace

// Writes through D3D.Device, so the device must exist. The second texture stage starts disabled.
void SetDefaultRenderStates() {
    States() = {.ZEnable = D3D.DepthMode,
                // Both devices: a second pass over the same triangles must pass too, and the software device's
                // "greater" would pass nothing against a depth buffer cleared to the far end.
                .ZFunc = Comparison::LessEqual,
                .ZWriteEnable = true,
                .TexturePerspective = true,
                .AlphaBlendEnable = D3DUseHW,
                .SrcBlend = BlendFactor::SrcAlpha,
                .DestBlend = BlendFactor::InvSrcAlpha,
                .TextureMin = Filter::Point,
                .TextureMag = Filter::Point};
    D3D.Device->Stages = {{
        {0, Filter::Linear, Filter::Linear, UsualMipFilter(), TextureOp::Modulate, TextureOp::Modulate},
        {1, Filter::Linear, Filter::Linear, UsualMipFilter(), TextureOp::Disable, TextureOp::Disable},
    }};
    ForgetCurrentTexture();
}

// Draws from back to front by kind: background, opaque faces, water, deferred faces, sprites,
// weapon, then the interface on top. Each step relies on the depth buffer and the states left by
// the one before, so the order can't be changed freely.
void D3DRenderFrame() {
    // Reaches four times as far as the distance at which DrawOpaqueFaces lets faces fade: with a
    // FarPlane of 5000 the projection ends at 20000.
    SetTransforms(4 * FarPlane);
    if (InterfaceOnlyMode) return ShowOverlayOnBlack(DrawInterface);
    // Without a display list nothing is drawn or flipped, and the last picture stays on the
    // screen.
    if (!DisplayList) return;

    ClearZBufferOnly(); // the sky covers the last frame's colours
    D3D.Device->BeginScene();
    const Project* weapon = GetFirstPersonWeapon();
    DrawBackground();
    DrawOpaqueFaces(weapon);
    if (LandView()) DrawLand(*LandView(), LandLayer::Water);
    DrawDeferredFaces();
    DrawSprites();
    if (weapon) DrawWeapon(*weapon);
    SetOverlayStates();
    DrawInterface();
    ForgetCurrentTexture();
    D3D.Device->EndScene();

    // Hidden frames are drawn in full and only the flip is left out. The count goes from 0 to 9,
    // so the tenth frame is the first one shown.
    if (gStartUpFrames < kHiddenFrames) {
        ++gStartUpFrames;
    } else {
        FlipWait();
    }
}

void D3DLoadingFrame(float progress) {
    if (D3D.Initialised) ShowOverlayOnBlack([&] { DrawLoadingScreen(progress); });
}

void D3DDrawQuad(TextureHandle handle, const Quad& quad) {
    const D3DTexture* texture = AsD3DTexture(handle);
    if (!texture) return;
    if (D3DUseHW && !texture->Surface) FatalError("SetTexture error 1");
    BindTexture(*texture);
    // Switching the key also switches the filters, so it is done only when this quad differs from
    // the present state.
    if (quad.ColourKey != States().ColorKeyEnable) SetQuadColourKey(quad.ColourKey);

    const float rhw = gQuadDepth ? 1 / quad.Depth : 1;
    // Depth equal to NearPlane gives 0, four times NearPlane gives 0.75, and far away it nears 1.
    // Depth must not be 0 while quads stand in the world.
    const float z = gQuadDepth ? 1 - NearPlane * rhw : 1;
    const Argb colour =
        MakeArgb(ColourByte(quad.Alpha), ColourByte(quad.Red), ColourByte(quad.Green), ColourByte(quad.Blue));
    std::array<BatchVertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {
            static_cast<float>(quad.X[i]), static_cast<float>(quad.Y[i]), z, rhw, colour, quad.U[i], quad.V[i]};
    }
    // Both triangles share the diagonal from corner 0 to corner 2, so the corners must be given in
    // order round the quad.
    constexpr uint16_t kTwoTriangles[] = {2, 1, 0, 2, 0, 3};
    D3D.Device->DrawIndexedPrimitive(corners, kTwoTriangles);
}
