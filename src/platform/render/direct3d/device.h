// The Direct3D back end's objects, and the routines that its files share.
#pragma once

#include "host/graphics/direct3d.h"
#include "platform/render/back_end.h"

// The hardware device has all features. The software device draws 8-bit palette textures, flat and unfiltered.
struct D3DObjects {
    bool Initialised = false;
    const host::DisplayDriver* Driver = nullptr; // none for the primary one
    host::DirectDraw* DirectDraw = nullptr;
    host::DirectDraw* DirectDraw4 = nullptr;
    int DisplayBpp = 16;
    bool DisplayFrozen = false;

    host::Direct3D* Direct3D = nullptr;
    host::DeviceKind DeviceKind = host::DeviceKind::Hal;
    host::DeviceDesc DeviceDesc;
    host::Device* Device = nullptr;
    host::Viewport* Viewport = nullptr;

    host::Surface* Primary = nullptr;
    host::Surface* BackBuffer = nullptr; // belongs to Primary
    host::Surface* DepthBuffer = nullptr;
    host::Palette* Palette = nullptr;
    bool UsePalette = false;

    host::PixelFormat DepthFormat, TexelFormat, AlphaTexelFormat;
    host::DepthBuffering DepthMode = host::DepthBuffering::ZBuffer;
    bool SinglePassMultitexture = true;
};

extern D3DObjects D3D;

// Which Direct3D device; the choice is always left to the enumeration.
constexpr int VideoMode = -1;

// --- choices.cpp: each looks through what the machine offers and notes its choice in D3D.

void ChooseDriver(int videoCard, bool hardware);
host::Result ListDisplayModes();
host::Result ChooseDevice();
void ChooseDepthFormat();
void ChooseTextureFormats();

// --- display.cpp

bool SetCoopLevel();
bool CreateFullScreenSurfaces();
bool CreateZBuffer();
void D3DCreatePalette();
void RestoreSurfaces();
void FlipWait();

// The display as Glide needs it on boards that have no desktop of their own.
bool InitDirectDraw();
void RestoreDirectDraw();
// Releases whatever exists, from the palette to DirectDraw itself.
void ReleaseDisplayObjects();

// --- viewport.cpp

bool CreateViewPort();
void ClearViewport();
void ClearViewportToBlack();
void ClearZBufferOnly();
host::Result SetProjectionMatrix(host::Matrix& matrix, float fieldOfView, float aspect, float nearPlane,
                                 float farPlane);
// Identity for the world and the view, and a projection out to that distance.
void SetTransforms(float farPlane);
