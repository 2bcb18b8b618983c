/*
 * Loads textures by name into surfaces, keeps a record of each and frees them. CreateTexture looks
 * for the name first and loads on a miss: a .bmp when the device uses a palette, otherwise a .tga
 * by way of the cache. A record stays in gTextures until it is freed, with a null Surface if
 * loading failed. The names can be saved as a list, and loading that list sends each one through
 * CreateTexture again.
 */
#include "platform/render/direct3d/textures.h"

#include "base/fatal.h"
#include "base/text.h"
#include "host/files.h"
#include "platform/render/direct3d/device.h"
#include "platform/render/texels.h"
#include "platform/render/texture_cache.h"

#include <algorithm>
#include <cstdio>
#include <deque>

using namespace host;

TextureHints NewTextureHints;

namespace {

// Records outlive their surfaces, because a face may still carry the handle of a freed texture.
std::deque<D3DTexture> gRecords;
// Those not freed, oldest first. A name whose loading failed stays here, so that it is not tried again.
std::vector<D3DTexture*> gTextures;

Surface* LoadPicture(const std::string& name) {
    std::string tried = name;
    Surface* surface = nullptr;
    if (D3D.UsePalette) {
        tried = "8bits\\" + name + ".bmp";
        surface = LoadBitmapSurface(tried);
    } else {
        const std::string picture = name + ".tga";
        surface = LoadTextureFromCache(picture, NewTextureHints);
        // The second try runs only if the picture could be added to the cache.
        if (!surface && AddTGAToCache(picture)) surface = LoadTextureFromCache(picture, NewTextureHints);
    }
    if (!surface) std::printf("Error open %s\n", tried.c_str());
    return surface;
}

MaterialHandle CreateRampMaterial(D3DTextureHandle texture) {
    MaterialHandle handle = 0;
    if (D3D.Device->CreateMaterial(handle) != DD_OK) FatalError("D3D:AddMaterial error");
    const Material white{.Diffuse = {1, 1, 1}, .Ambient = {1, 1, 1}, .Texture = texture, .RampSize = 1};
    if (D3D.Device->SetMaterial(handle, white) != DD_OK) FatalError("D3D:SetMaterial error");
    if (!handle) FatalError("D3D:GetHandle error");
    return handle;
}

bool PrepareForRampDevice(D3DTexture& texture) {
    if (texture.Surface->SetPalette(D3D.Palette) != DD_OK) {
        std::printf("SetPalette fail\n");
        return false;
    }
    if (D3D.Device->GetTextureHandle(*texture.Surface, texture.Handle) != DD_OK) {
        std::printf("Could not get handle\n");
        return false;
    }
    texture.RampMaterial = CreateRampMaterial(texture.Handle);
    return true;
}

bool Load(D3DTexture& texture) {
    texture.Surface = LoadPicture(texture.Name);
    if (!texture.Surface) return false;
    texture.HasAlpha = texture.Surface->GetSurfaceDesc().Format.AlphaMask != 0;
    // Without alpha bits the picture cannot carry its own transparency, so a colour key stands in
    // for it.
    if (!texture.HasAlpha) SetBlackColorKey(*texture.Surface);
    return !D3D.UsePalette || PrepareForRampDevice(texture);
}

} // namespace

D3DTexture* CreateTexture(std::string_view name) {
    if (!D3D.Initialised || name.empty()) return nullptr;
    const std::string_view baseName = BeforeDot(name);
    for (D3DTexture* known : gTextures) {
        // A known name without a surface has failed before and gives null at once.
        if (EqualsNoCase(known->Name, baseName)) return known->Surface ? known : nullptr;
    }

    // A deque does not move its elements when it grows at the end, so the pointers in gTextures
    // and those given to callers stay valid.
    D3DTexture& texture = gRecords.emplace_back();
    texture.Name = baseName;
    gTextures.push_back(&texture);
    if (Load(texture)) return &texture;
    // Loading can fail after the surface was made, when the palette or the handle is refused.
    ReleaseAndClear(texture.Surface);
    std::printf("createtexture(%s) error!\n", std::string(name).c_str());
    return nullptr;
}

void FreeTexture(TextureHandle texture) {
    // A handle that is not in the list, being null or freed already, is left alone, so no surface
    // is released twice.
    if (std::erase(gTextures, texture)) ReleaseAndClear(AsD3DTexture(texture)->Surface);
}

void FreeAllTextures() {
    for (D3DTexture* texture : gTextures) ReleaseAndClear(texture->Surface);
    gTextures.clear();
}

D3DTexture* NewestTexture() { return gTextures.empty() ? nullptr : gTextures.back(); }

void SaveTextureList(std::string_view path) {
    if (!D3D.Initialised) return;
    ByteWriter list;
    // Newest first, so loading the list reverses the order. Names that failed are written too and
    // are tried again then.
    for (size_t i = gTextures.size(); i-- > 0;) list.Text(gTextures[i]->Name, kTextureNameSize);
    std::ignore = WriteFile(path, list.Data()); // without it the next start is only slower
}

void LoadTextureList(std::string_view path) {
    const auto bytes = D3D.Initialised ? ReadFile(path) : std::nullopt;
    if (!bytes) return;
    // A remainder shorter than one name is ignored.
    for (ByteReader list(*bytes, path); list.Remaining() >= kTextureNameSize;) {
        CreateTexture(list.Text(kTextureNameSize));
    }
}
