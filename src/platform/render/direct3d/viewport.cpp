// The viewport, its clears, and the projection.
#include "base/math.h"
#include "platform/render/direct3d/device.h"
#include "world/screen.h"

#include <cstdio>
#include <utility>

using namespace host;

// Each channel runs from 0 to 255; ClearViewport scales it to the material's 0 to 1.
std::array<float, 3> BackgroundColour = {255, 255, 255};

namespace {

constexpr float kFieldOfView = 0.6108651f; // 35 degrees
constexpr Matrix kIdentityMatrix = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
constexpr uint32_t kColourAndDepth = D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER;

MaterialHandle gBackgroundMaterial = 0;

void SetBackgroundMaterial(float red, float green, float blue) {
    if (!gBackgroundMaterial) D3D.Device->CreateMaterial(gBackgroundMaterial);
    D3D.Device->SetMaterial(gBackgroundMaterial, {.Diffuse = {red, green, blue}, .RampSize = 1});
    D3D.Viewport->SetBackground(gBackgroundMaterial);
}

} // namespace

bool CreateViewPort() {
    // The handle from an earlier viewport is forgotten, so that the next software clear makes a
    // material on the current device.
    gBackgroundMaterial = 0;
    if (D3D.Direct3D->CreateViewport(D3D.Viewport) != DD_OK) return false;
    D3D.Device->AddViewport(*D3D.Viewport);
    // The clip volume starts at (-1, 1) and is 2 wide and 2 high, so x and y both run from -1 to
    // 1.
    const ViewportDesc wholeScreen{
        .Area = {0, 0, ScreenWidth, ScreenHeight}, .ClipX = -1, .ClipY = 1, .ClipWidth = 2, .ClipHeight = 2, .MaxZ = 1};
    if (D3D.Viewport->SetViewport2(wholeScreen) != DD_OK) {
        ReleaseAndClear(D3D.Viewport);
        return false;
    }
    return D3D.Device->SetCurrentViewport(*D3D.Viewport) == DD_OK;
}

void ClearViewport() {
    const auto& [red, green, blue] = BackgroundColour;
    // The software path takes its clear colour from the background material, which must be set
    // before the clear; the hardware path passes the colour 0 itself.
    if (!D3DUseHW) SetBackgroundMaterial(red / 255, green / 255, blue / 255);
    const Result result = D3DUseHW ? D3D.Viewport->Clear2(kColourAndDepth, 0) : D3D.Viewport->Clear(kColourAndDepth);
    if (result != DD_OK) std::printf("Error Clear viewport!\n");
}

void ClearViewportToBlack() {
    // ClearViewport reads the global colour, so it is swapped for zeros and put back afterwards.
    const auto levelColour = std::exchange(BackgroundColour, {});
    ClearViewport();
    BackgroundColour = levelColour;
}

void ClearZBufferOnly() {
    if (D3D.Viewport->Clear(D3DCLEAR_ZBUFFER) != DD_OK) std::printf("ClearZBufferOnly() could not clear zbuffer!\n");
}

Result SetProjectionMatrix(Matrix& matrix, float fieldOfView, float aspect, float nearPlane, float farPlane) {
    constexpr float kLeast = 0.01f;
    const float sine = Sin(fieldOfView / 2);
    // Planes that coincide or an angle near 0 would bring a division by zero below. The matrix is
    // then left as it was.
    if (std::fabs(farPlane - nearPlane) < kLeast || std::fabs(sine) < kLeast) return DDERR_INVALIDPARAMS;
    const float zoom = Cos(fieldOfView / 2) / sine;
    const float depthScale = farPlane / (farPlane - nearPlane);
    // With planes at 1 and 101, depthScale is 1.01: z = 1 gives 1.01 - 1.01 = 0, and z = 101 gives
    // 102.01 - 1.01 = 101, which the division by w = z turns into 1.
    matrix = {{{zoom * aspect, 0, 0, 0}, {0, zoom, 0, 0}, {0, 0, depthScale, 1}, {0, 0, -nearPlane * depthScale, 0}}};
    return DD_OK;
}

void SetTransforms(float farPlane) {
    if (!D3DUseHW) return;
    Transforms& transforms = D3D.Device->Transforms;
    transforms.World = transforms.View = kIdentityMatrix;
    SetProjectionMatrix(transforms.Projection, kFieldOfView, AspectFactor, NearPlane, farPlane);
}
