// Direct3D: a hardware device with two texture stages, and a ramp device that draws palette textures unlit.
#pragma once

#include "host/graphics/direct_draw.h"

namespace host {

enum class DeviceKind { Hal, Ramp };

struct DeviceDesc {
    bool HasDeviceCaps = false; // without it the other fields mean nothing
    bool WBuffer = false;
    int MaxSimultaneousTextures = 0;
    int MaxTextureWidth = 0;
    std::vector<int> ZBufferBitDepths;
};

struct DeviceInfo {
    DeviceKind Kind;
    const char* Description;
    const char* Name;
    DeviceDesc Hardware, Software;
};

// Handles are the ramp device's way to name things; 0 is none.
using D3DTextureHandle = uint32_t;
using MaterialHandle = uint32_t;

struct Material {
    std::array<float, 3> Diffuse{}, Ambient{};
    D3DTextureHandle Texture = 0;
    int RampSize = 0;
};

enum class DepthBuffering { Off, ZBuffer, WBuffer };

// Some things are fixed: sub-pixel precision, no culling, no dithering, no specular light and no mip bias. The hardware
// device shades smoothly, the ramp device flat.
struct RenderStates {
    DepthBuffering ZEnable = DepthBuffering::ZBuffer;
    Comparison ZFunc = Comparison::LessEqual;
    bool ZWriteEnable = true;
    bool TexturePerspective = false;
    bool ColorKeyEnable = false;
    bool AlphaBlendEnable = false;
    BlendFactor SrcBlend = BlendFactor::One, DestBlend = BlendFactor::Zero;
    bool AlphaTestEnable = false;
    Comparison AlphaFunc = Comparison::Always; // or Greater
    uint8_t AlphaRef = 0;

    // Ramp device only.
    D3DTextureHandle TextureHandle = 0;
    Filter TextureMin = Filter::Point, TextureMag = Filter::Point;
    MaterialHandle Material = 0;
};

// The first argument of a stage is its texture, the second the vertex colour or the stage before. Stage 0 can
// modulate or select; stage 1 can add.
enum class TextureOp { Disable, SelectArg1, Modulate, Add };

struct TextureStageStates {
    int TexCoordIndex = 0;
    Filter MinFilter = Filter::Point, MagFilter = Filter::Point, MipFilter = Filter::None;
    TextureOp ColorOp = TextureOp::Disable, AlphaOp = TextureOp::Disable;
};

using Matrix = std::array<std::array<float, 4>, 4>;

// Vertices come transformed, so these only tell a w-buffer its range.
struct Transforms {
    Matrix World{}, View{}, Projection{};
};

struct ViewportDesc {
    Rect Area;
    float ClipX = 0, ClipY = 0, ClipWidth = 0, ClipHeight = 0;
    float MinZ = 0, MaxZ = 0;
};

enum ClearFlag : uint32_t { D3DCLEAR_TARGET = 1, D3DCLEAR_ZBUFFER = 2 };

class Device;

class Viewport : public Counted {
public:
    // It can only cover the whole target.
    Result SetViewport2(const ViewportDesc& desc);
    void SetBackground(MaterialHandle material) { Background = material; }
    // To the background material's colour, or to the given one; depth becomes the farthest.
    Result Clear(uint32_t flags);
    Result Clear2(uint32_t flags, Argb colour);

private:
    friend class Device;

    Device* Owner = nullptr;
    MaterialHandle Background = 0;
};

class Device : public Counted {
public:
    static constexpr int kStages = 2;

    RenderStates States;
    std::array<TextureStageStates, kStages> Stages;
    host::Transforms Transforms;

    Device(DeviceKind kind, Surface& target);

    void EnumTextureFormats(bool (*callback)(const PixelFormat& format)) const;
    void AddViewport(Viewport& viewport);
    Result SetCurrentViewport(Viewport& viewport);

    Result SetTexture(int stage, Surface* texture);
    // The handle dies with the texture.
    Result GetTextureHandle(Surface& texture, D3DTextureHandle& handle);
    Result CreateMaterial(MaterialHandle& handle);
    Result SetMaterial(MaterialHandle handle, const Material& material);

    Result BeginScene();
    Result EndScene();
    // A triangle list. The ramp device reads neither the colours nor the second coordinates.
    Result DrawIndexedPrimitive(std::span<const RasterVertex> vertices, std::span<const uint16_t> indices);

private:
    friend class Viewport;
    ~Device() override;

    const Material* FindMaterial(MaterialHandle handle) const;
    void ApplyTextureStages(RasterState& state) const;
    void ApplyRampTexture(RasterState& state) const;
    RasterState CurrentState() const;
    std::span<const RasterVertex> Prepare(std::span<const RasterVertex> vertices);

    DeviceKind Kind;
    Surface* Target = nullptr;
    Viewport* CurrentViewport = nullptr;
    std::array<Surface*, kStages> Textures{};
    std::vector<Material> Materials;
    std::vector<RasterVertex> Prepared;
    bool InScene = false;
};

class Direct3D : public Counted {
public:
    Result EnumDevices(bool (*callback)(const DeviceInfo& device));
    void EnumZBufferFormats(bool (*callback)(const PixelFormat& format));
    Result CreateDevice(DeviceKind kind, Surface& target, Device*& device);
    Result CreateViewport(Viewport*& viewport);
    // They go to the device again at their next draw.
    void EvictManagedTextures();
};

Result QueryDirect3D(DirectDraw& directDraw, Direct3D*& direct3D);

} // namespace host
