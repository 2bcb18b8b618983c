/*
 * Turns cached pictures into square 16-bit textures with all their smaller levels, and keeps them
 * for reuse. GlideCreateTexture first looks for the name in gTextures; a new name gets an entry,
 * and its picture is read, halved until it fits the board, tiled into a square and converted level
 * by level. All levels lie in one block, largest first, and LevelOffset is the one place that
 * works out where each begins.
 */
#include "platform/render/glide/textures.h"

#include "base/fatal.h"
#include "base/text.h"
#include "game/flow/menu_state.h"
#include "platform/render/texels.h"
#include "platform/render/texture_cache.h"

#include <algorithm>
#include <cstdio>
#include <deque>

using namespace host::glide;

namespace {

constexpr int kSmallestSide = SideOf(GR_LOD_8), kLargestSide = SideOf(GR_LOD_256);
constexpr int kBytesPerTexel = 2;

// A name whose loading failed stays here too, so that it is not tried again.
std::deque<GlideTexture> gTextures;
int gLoadedCount = 0;

// The bytes of all levels that are larger than `side`.
size_t LevelOffset(const GlideTexture& texture, int side) {
    size_t bytes = 0;
    // For a texture of side 256, the level of side 64 begins after 131072 + 32768 = 163840 bytes.
    for (int larger = texture.Side; larger > side; larger /= 2) bytes += larger * larger * kBytesPerTexel;
    return bytes;
}

Picture Tiled(const Picture& tile, int side) {
    Picture square{side, side, tile.BytesPerPixel};
    AllocateOrDie("out of mem", [&] { square.Pixels.resize(square.ByteCount()); });
    for (int y = 0; y < side; ++y) {
        const uint8_t* row = &tile.Pixels[tile.OffsetOf(0, y % tile.Height)];
        // Whole rows of the tile are copied, so `side` must be a multiple of its width, or the
        // last copy would run past the row. Powers of two, with `side` at least as large, keep to
        // that.
        for (int x = 0; x < side; x += tile.Width) {
            std::copy_n(row, tile.OffsetOf(tile.Width, 0), &square.Pixels[square.OffsetOf(x, y)]);
        }
    }
    return square;
}

void BuildMipChain(GlideTexture& texture, Picture square) {
    // Asking for the level below the smallest gives the size of the whole chain.
    AllocateOrDie("pTexInfo->data out of mem", [&] { texture.Data.resize(LevelOffset(texture, kSmallestSide / 2)); });
    const host::PixelFormat format = texture.HasAlpha ? host::kArgb4444 : host::kRgb565;
    for (int side = texture.Side; side >= kSmallestSide; side /= 2) {
        ConvertTexels(square, {&texture.Data[LevelOffset(texture, side)], side, side, side * kBytesPerTexel, format});
        CreateNextMIP_TGA(square);
    }
}

bool LoadFromTGACacgeTO3FXX(GlideTexture& texture, std::string_view pictureName) {
    auto picture = ReadCachedPicture(pictureName);
    if (!picture) return false;
    if (picture->Width > kLargestSide) FatalError("LoadFromTGACacgeTO3FXX() 256");
    const int largest = Options.DetailLevel == 0 ? kLargestSide / 2 : kLargestSide;
    while (std::max(picture->Width, picture->Height) > largest) CreateNextMIP_TGA(*picture);

    texture.HasAlpha = picture->HasAlpha();
    texture.Side = std::max({picture->Width, picture->Height, kSmallestSide});
    // A 64 x 16 picture fills a square of 64 with four copies, so T reaches only a quarter of the
    // range.
    texture.SScale = picture->Width * kTexCoordRange / texture.Side;
    texture.TScale = picture->Height * kTexCoordRange / texture.Side;
    BuildMipChain(texture, Tiled(*picture, texture.Side));
    return true;
}

} // namespace

GrLod LodOfSize(int side) {
    for (const GrLod lod : {GR_LOD_256, GR_LOD_128, GR_LOD_64, GR_LOD_32, GR_LOD_16}) {
        if (SideOf(lod) == side) return lod;
    }
    return GR_LOD_8;
}

GrTexInfo TexInfoOf(GlideTexture& texture, int side) {
    return {.LargeLod = LodOfSize(side),
            .Format = texture.HasAlpha ? GR_TEXFMT_ARGB_4444 : GR_TEXFMT_RGB_565,
            .Data = &texture.Data[LevelOffset(texture, side)]};
}

TextureHandle GlideCreateTexture(std::string_view name, bool forInterface) {
    if (name.empty()) return nullptr;
    const std::string_view baseName = BeforeDot(name);
    for (GlideTexture& known : gTextures) {
        if (!EqualsNoCase(known.Name, baseName)) continue;
        known.ForInterface |= forInterface;
        return known.Data.empty() ? nullptr : &known;
    }

    // A deque leaves its elements in place when it grows at the end, so handles given out earlier
    // stay valid.
    GlideTexture& texture = *AllocateOrDie("TexStruct out of mem", [] { return &gTextures.emplace_back(); });
    texture.Name = baseName;
    texture.ForInterface = forInterface;
    const std::string pictureName = texture.Name + ".tga";
    if (!LoadFromTGACacgeTO3FXX(texture, pictureName)) {
        std::printf("3DFX texture \"%s\" not found!\n", pictureName.c_str());
        return nullptr;
    }
    texture.Id = gLoadedCount++;
    return &texture;
}
