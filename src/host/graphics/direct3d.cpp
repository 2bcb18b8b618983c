/*
 * Keeps the state of a Direct3D device and translates it for the raster functions.
 * DrawIndexedPrimitive needs an open scene and a current viewport; it gathers a RasterState in
 * CurrentState, lets Prepare rework the vertices, and passes both to DrawTriangles. A Hal device
 * takes its textures from the stages, a Ramp device from the texture handle in States and its
 * colour from a material. A viewport has to go through AddViewport before it can be made current
 * or cleared.
 */
#include "host/graphics/direct3d.h"

#include "base/math.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

// Alpha is 0, so that or-ing this into a colour makes it white and leaves its alpha alone.
constexpr Argb kWhiteColour = MakeArgb(0, 255, 255, 255);

Argb DiffuseOf(const Material& material) {
    const auto& [red, green, blue] = material.Diffuse;
    return MakeArgb(255, ToInt<uint8_t>(red * 255), ToInt<uint8_t>(green * 255), ToInt<uint8_t>(blue * 255));
}

RasterStage StageOf(Surface& texture, const TextureStageStates& states) {
    return {&texture.AsTexture(), {states.MinFilter, states.MagFilter, states.MipFilter}};
}

// In a projection with near plane 2 and far plane 10, [2][2] is 1.25 and [3][2] is -2.5, which
// gives 2 back. A matrix still all zero yields 1 instead of a division by zero.
float NearPlaneOf(const Matrix& projection) { return projection[2][2] != 0 ? -projection[3][2] / projection[2][2] : 1; }

} // namespace

// Only checks the description and stores nothing, since the area has to equal the target's size
// anyway.
Result Viewport::SetViewport2(const ViewportDesc& desc) {
    if (!Owner) return D3DERR_VIEWPORTHASNODEVICE;
    const SurfaceDesc& target = Owner->Target->GetSurfaceDesc();
    const Rect& area = desc.Area;
    const bool whole = area.Left == 0 && area.Top == 0 && area.Right == target.Width && area.Bottom == target.Height;
    return whole && desc.ClipWidth > 0 && desc.ClipHeight > 0 && desc.MinZ < desc.MaxZ ? DD_OK : DDERR_INVALIDPARAMS;
}

// Without a background material the colour is 0. A missing owner is left for Clear2 to report.
Result Viewport::Clear(uint32_t flags) {
    const Material* background = Owner ? Owner->FindMaterial(Background) : nullptr;
    return Clear2(flags, background ? DiffuseOf(*background) : 0);
}

Result Viewport::Clear2(uint32_t flags, Argb colour) {
    if (!Owner) return D3DERR_VIEWPORTHASNODEVICE;
    if (const Result lost = Owner->Target->IsLost()) return lost;
    // No colour tells ClearRaster to leave the picture as it is, so depth can be cleared alone.
    ClearRaster(flags & D3DCLEAR_TARGET ? std::optional(colour) : std::nullopt, flags & D3DCLEAR_ZBUFFER);
    return DD_OK;
}

// The device holds a reference to its target, which therefore lives at least as long as the
// device.
Device::Device(DeviceKind kind, Surface& target) : Kind(kind) { Hold(Target, &target); }

Device::~Device() {
    // Others may still hold references to the viewport, so its way back to this device is cut
    // before it is released.
    if (CurrentViewport) CurrentViewport->Owner = nullptr;
    ReleaseAndClear(CurrentViewport);
    for (Surface*& texture : Textures) ReleaseAndClear(texture);
    ReleaseAndClear(Target);
}

void Device::EnumTextureFormats(bool (*callback)(const PixelFormat& format)) const {
    for (const PixelFormat& format : Kind == DeviceKind::Hal ? Hardware().TextureFormats : std::vector{kIndexed8}) {
        if (callback(format) == kEnumStop) return;
    }
}

// Neither side takes a reference here; the device only holds the viewport that SetCurrentViewport
// is given.
void Device::AddViewport(Viewport& viewport) { viewport.Owner = this; }

Result Device::SetCurrentViewport(Viewport& viewport) {
    if (viewport.Owner != this) return D3DERR_VIEWPORTHASNODEVICE;
    Hold(CurrentViewport, &viewport);
    return DD_OK;
}

Result Device::SetTexture(int stage, Surface* texture) {
    // On hardware with a single texture unit, stage 1 is refused although the device has a slot
    // for it.
    if (Kind != DeviceKind::Hal || stage >= std::min(kStages, Hardware().SimultaneousTextures)) {
        return DDERR_INVALIDPARAMS;
    }
    Hold(Textures[stage], texture);
    return DD_OK;
}

Result Device::GetTextureHandle(Surface& texture, D3DTextureHandle& handle) {
    if (!(texture.GetSurfaceDesc().Caps & DDSCAPS_TEXTURE)) return DDERR_INVALIDPARAMS;
    handle = texture.Handle();
    return DD_OK;
}

Result Device::CreateMaterial(MaterialHandle& handle) {
    Materials.emplace_back();
    // A handle is the index plus one, which keeps 0 free for none: the first material is handle 1
    // at index 0. Materials are not removed, so a handle stays good for the life of the device.
    handle = static_cast<MaterialHandle>(Materials.size());
    return DD_OK;
}

Result Device::SetMaterial(MaterialHandle handle, const Material& material) {
    if (!FindMaterial(handle)) return DDERR_INVALIDPARAMS;
    Materials[handle - 1] = material;
    return DD_OK;
}

// The pointer goes into the vector and may dangle after the next CreateMaterial.
const Material* Device::FindMaterial(MaterialHandle handle) const {
    return handle > 0 && handle <= Materials.size() ? &Materials[handle - 1] : nullptr;
}

// A second call reports the error but leaves the scene open.
Result Device::BeginScene() { return std::exchange(InScene, true) ? D3DERR_SCENE_IN_SCENE : DD_OK; }

Result Device::EndScene() {
    // The flush happens even when no scene is open and the call goes on to fail.
    FlushRaster();
    return std::exchange(InScene, false) ? DD_OK : D3DERR_SCENE_NOT_IN_SCENE;
}

void Device::ApplyTextureStages(RasterState& state) const {
    // Stage 1 counts only on top of a working stage 0; without that, the triangles are drawn
    // untextured.
    if (Stages[0].ColorOp == TextureOp::Disable || !Textures[0]) return;
    state.Base = StageOf(*Textures[0], Stages[0]);
    state.BaseAlpha = Stages[0].AlphaOp != TextureOp::Disable;
    // The key needs both the render state and a texture that has one.
    state.ColourKey = States.ColorKeyEnable && Textures[0]->HasColorKey();
    if (Stages[1].ColorOp == TextureOp::Add && Textures[1]) state.Detail = StageOf(*Textures[1], Stages[1]);
}

void Device::ApplyRampTexture(RasterState& state) const {
    Surface* texture = Surface::FromHandle(States.TextureHandle);
    if (!texture) return;
    state.Base = {&texture->AsTexture(), {States.TextureMin, States.TextureMag}};
    state.ColourKey = States.ColorKeyEnable && texture->HasColorKey();
}

RasterState Device::CurrentState() const {
    RasterState state;
    Kind == DeviceKind::Hal ? ApplyTextureStages(state) : ApplyRampTexture(state);
    // Always lets every pixel through, so it is the same as no test, and only Greater switches the
    // test on.
    state.AlphaTest = States.AlphaTestEnable && States.AlphaFunc == Comparison::Greater;
    state.AlphaReference = States.AlphaRef;
    if (States.AlphaBlendEnable) {
        state.SourceBlend = States.SrcBlend;
        state.DestBlend = States.DestBlend;
    }
    // A target without a depth buffer is drawn without depth test or write, whatever the states
    // ask for.
    if (States.ZEnable != DepthBuffering::Off && Target->HasDepthBuffer()) {
        state.DepthTest = States.ZFunc;
        state.DepthWrite = States.ZWriteEnable;
    }
    return state;
}

// Works the states that the raster device does not know into the vertices.
std::span<const RasterVertex> Device::Prepare(std::span<const RasterVertex> vertices) {
    const bool ramp = Kind == DeviceKind::Ramp;
    const bool wBuffer = States.ZEnable == DepthBuffering::WBuffer;
    const bool textureOnly = Stages[0].ColorOp == TextureOp::SelectArg1;
    const bool secondCoordinates = Stages[0].TexCoordIndex == 1;
    // With nothing to change, the caller's vertices go on uncopied. Otherwise the result lies in
    // Prepared, which the next call overwrites.
    if (!ramp && !wBuffer && !textureOnly && !secondCoordinates && States.TexturePerspective) return vertices;

    const Material* material = FindMaterial(States.Material);
    const Argb rampColour = material ? DiffuseOf(*material) : 0;
    const float nearPlane = NearPlaneOf(Transforms.Projection);
    Prepared.assign(vertices.begin(), vertices.end());
    for (RasterVertex& vertex : Prepared) {
        if (ramp) vertex.Colour = rampColour;
        // Rhw is 1/w, so with the near plane at 2, w = 2 gives depth 0 and w = 8 gives 0.75. This
        // has to come before Rhw is overwritten below.
        if (wBuffer) vertex.Depth = 1 - nearPlane * vertex.Rhw;
        // The raster stage multiplies texture and vertex colour; white makes that the texture
        // alone, as SelectArg1 asks.
        if (textureOnly) vertex.Colour |= kWhiteColour;
        // An equal Rhw at all corners makes the texture coordinates run linearly across the
        // screen.
        if (!States.TexturePerspective) vertex.Rhw = 1;
        if (!secondCoordinates) continue;
        vertex.U = vertex.DetailU;
        vertex.V = vertex.DetailV;
    }
    return Prepared;
}

Result Device::DrawIndexedPrimitive(std::span<const RasterVertex> vertices, std::span<const uint16_t> indices) {
    // Both checks come before the test for a lost target, so calls out of order are reported even
    // then.
    if (!InScene) return D3DERR_SCENE_NOT_IN_SCENE;
    if (!CurrentViewport) return D3DERR_NOCURRENTVIEWPORT;
    // Drawing into a lost surface is no error; it just leaves nothing behind.
    if (Target->IsLost() == DD_OK) DrawTriangles(CurrentState(), Prepare(vertices), indices);
    return DD_OK;
}

Result Direct3D::EnumDevices(bool (*callback)(const DeviceInfo& device)) {
    const GraphicsHardware& hardware = Hardware();
    // Ramp fills only the Software description and Hal only the Hardware one; HasDeviceCaps tells
    // a caller which to read.
    const DeviceInfo devices[] = {
        {DeviceKind::Ramp,
         "Palette textures, unlit",
         "Ramp Emulation",
         {},
         {.HasDeviceCaps = true, .MaxSimultaneousTextures = 1, .ZBufferBitDepths = {16, 24}}},
        {DeviceKind::Hal,
         "OpenGL",
         "Direct3D HAL",
         {true, hardware.WBuffer, hardware.SimultaneousTextures, hardware.MaxTextureWidth},
         {}},
    };
    for (const DeviceInfo& device : devices) {
        if (callback(device) == kEnumStop) break;
    }
    return DD_OK;
}

void Direct3D::EnumZBufferFormats(bool (*callback)(const PixelFormat& format)) {
    for (const PixelFormat& format : Hardware().DepthFormats) {
        if (callback(format) == kEnumStop) return;
    }
}

// On failure `device` is left untouched; on success the caller owns its one reference.
Result Direct3D::CreateDevice(DeviceKind kind, Surface& target, Device*& device) {
    if (!(target.GetSurfaceDesc().Caps & DDSCAPS_3DDEVICE)) return D3DERR_INVALID_DEVICE;
    device = new Device(kind, target);
    return DD_OK;
}

Result Direct3D::CreateViewport(Viewport*& viewport) {
    // It has no owner yet, so its calls return D3DERR_VIEWPORTHASNODEVICE until AddViewport.
    viewport = new Viewport;
    return DD_OK;
}

void Direct3D::EvictManagedTextures() { Surface::EvictAll(); }

Result QueryDirect3D(DirectDraw&, Direct3D*& direct3D) {
    direct3D = new Direct3D;
    return DD_OK;
}

} // namespace host
