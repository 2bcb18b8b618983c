// The Glide back end's textures. They wait in memory, ready for the board, for as long as the program runs.
#pragma once

#include "base/bytes.h"
#include "host/graphics/glide.h"
#include "world/mesh.h"

struct TmuSlot;

// The board takes only squares from 8 to 256 texels. Any other picture is repeated to fill the next larger one.
struct GlideTexture : Texture {
    std::string Name; // without extension
    int Id = 0;       // counts the loaded textures
    bool ForInterface = false;
    bool HasAlpha = false;
    int Side = 0;
    float SScale = 0, TScale = 0; // how far the picture reaches in the board's coordinates
    Bytes Data;                   // 16-bit levels down to 8 x 8; empty when loading failed

    TmuSlot* Slot = nullptr; // none while it is not on the board
    int LastUsed = 0;        // tick
    int DegradedUntil = 0;   // up to this tick it goes to the board at half size
};

inline GlideTexture* AsGlideTexture(TextureHandle handle) { return static_cast<GlideTexture*>(handle); }

host::glide::GrLod LodOfSize(int side);
// The texture's levels from the one of this side down.
host::glide::GrTexInfo TexInfoOf(GlideTexture& texture, int side);

// Reads only the texture cache file, and adds nothing to it.
TextureHandle GlideCreateTexture(std::string_view name, bool forInterface);
