// The Direct3D back end's textures.
#pragma once

#include "host/graphics/direct3d.h"
#include "world/mesh.h"

#include <string>
#include <string_view>

struct D3DTexture : Texture {
    std::string Name;                  // without extension
    host::Surface* Surface = nullptr;  // none when loading failed, and once it is freed
    host::D3DTextureHandle Handle = 0; // these two serve the software device
    host::MaterialHandle RampMaterial = 0;
    bool HasAlpha = false;
};

inline D3DTexture* AsD3DTexture(TextureHandle handle) { return static_cast<D3DTexture*>(handle); }

struct TextureHints {
    int MipMapLevels = 8;
    int Stage = 0;
};

// For the textures that are created from now on.
extern TextureHints NewTextureHints;

D3DTexture* CreateTexture(std::string_view name);
void FreeTexture(TextureHandle texture);
void FreeAllTextures();
// The last one asked for; none when there is none.
D3DTexture* NewestTexture();

// These two give none when the picture is not there.
host::Surface* LoadTextureFromCache(std::string_view picture, TextureHints hints);
host::Surface* LoadBitmapSurface(std::string_view path);
