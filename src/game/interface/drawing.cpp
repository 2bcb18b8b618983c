/*
 * Builds tinted, textured quads from screen areas and passes them to the render back end, and
 * loads pictures when they are first wanted. Whatever is drawn here ends in DrawInterfaceQuad,
 * which skips a missing picture. Releasing a picture also forgets its handle, so the next use
 * loads it again.
 */
#include "game/interface/drawing.h"

#include "base/fatal.h"
#include "base/text.h"
#include "game/flow/menu_state.h"
#include "world/upcalls.h"

#include <utility>

Quad PictureQuad(ScreenRect area, TextureRect part, Tint tint) {
    Quad quad = RectangleQuad(area.Left, area.Top, area.Right, area.Bottom);
    // The corners run top left, bottom left, bottom right, top right, and have to match the order
    // of RectangleQuad.
    quad.U = {part.Left, part.Left, part.Right, part.Right};
    quad.V = {part.Top, part.Bottom, part.Bottom, part.Top};
    quad.Red = tint.Red;
    quad.Green = tint.Green;
    quad.Blue = tint.Blue;
    quad.Alpha = tint.Alpha;
    return quad;
}

void DrawInterfaceQuad(TextureHandle texture, Quad quad) {
    if (!texture || !RenderFuncs.DrawQuadFunc || quad.Alpha <= 0) return;
    // The software device cannot blend: there the key is all that keeps a glyph from blotting out its neighbour.
    if (Options.Renderer == RendererKind::Direct3DSoftware) quad.ColourKey = true;
    RenderFuncs.DrawQuadFunc(texture, quad);
}

void FreeInterfaceTexture(TextureHandle texture) {
    if (texture && RenderFuncs.FreeTextureFunc) RenderFuncs.FreeTextureFunc(texture);
}

TextureHandle LazyPicture::Get() {
    // A failed request leaves the handle null, so each later call tries again.
    if (!Handle) Handle = RequestTexture(Name, ForInterface);
    return Handle;
}

TextureHandle LazyPicture::GetOrDie(const char* message) {
    if (!Get()) FatalError("%s", message);
    return Handle;
}

void LazyPicture::Release() { FreeInterfaceTexture(std::exchange(Handle, nullptr)); }

void TiledPicture::Draw(const std::string& base, int tileSize) {
    constexpr int kColumns = 3;
    // A texel short of each edge, or filtering would wrap around to the opposite one.
    constexpr TextureRect kInside = TexelRect(1, 1, 254, 254, 256);

    if (base != Base) Release();
    // Set after the release, which clears the name as well.
    Base = base;
    for (int tile = 0; tile < std::ssize(Tiles); ++tile) {
        if (!Tiles[tile]) Tiles[tile] = RequestTexture(Format("%s%d.tga", Base.c_str(), tile), false);
        // With tiles of 256, tile 4 lies at 256, 256.
        const int left = tile % kColumns * tileSize, top = tile / kColumns * tileSize;
        DrawPicture(Tiles[tile], ToScreen({left, top, left + tileSize, top + tileSize}), kInside);
    }
}

void TiledPicture::Release() {
    for (TextureHandle& tile : Tiles) FreeInterfaceTexture(std::exchange(tile, nullptr));
    Base.clear();
}
