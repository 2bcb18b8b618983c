/*
 * Draws a whole frame through Glide: the background without depth, the opaque world, water,
 * see-through faces, sprites, the weapon, and last the interface before the buffers are swapped.
 * Each pass queues faces and flushes them before the next begins. The passes hand on state to one
 * another, namely the depth mask, the depth test, blending and gQuadDepth, so they cannot be
 * reordered freely. GlideDrawQuad also obeys that state, which makes the same call give a quad in
 * the world or a flat one.
 */
#include "platform/render/glide/frame.h"

#include "actors/weapons/first_person_weapon.h"
#include "game/interface/interface.h"
#include "game/interface/loading_screen.h"
#include "platform/render/flares.h"
#include "platform/render/glide/faces.h"
#include "platform/render/glide/library.h"
#include "platform/render/scene.h"
#include "platform/render/weather.h"
#include "world/screen.h"

using namespace host::glide;

namespace {

// It turns round every frame, so that the textures used last are still on the board when they are used first.
bool gNewestTextureFirst = false;
// Whether quads stand in the world at their depth, or lie flat on the screen.
bool gQuadDepth = true;

// The masks also govern clearing: depth is cleared only while depth writing is on, and a closed
// colour mask keeps the picture. Both are left open for the drawing that follows.
void Clear(bool colourToo) {
    Glide.grDepthMask(true);
    Glide.grColorMask(colourToo, colourToo);
    Glide.grBufferClear(0, 0, GR_WDEPTHVALUE_FARTHEST);
    Glide.grColorMask(true, true);
}

void ClearDepthOnly() { Clear(false); }

void ClearColour() { Clear(true); }

void GlideSwapBuffers() { Glide.grBufferSwap(1); }

void UseDepth(bool on) {
    Glide.grDepthMask(on);
    Glide.grDepthBufferFunction(on ? GR_CMP_LESS : GR_CMP_ALWAYS);
    gQuadDepth = on;
}

void SetPlainTexturing() {
    Glide.grTexCombineFunction(GR_TMU0, GR_TEXTURECOMBINE_DECAL);
    Glide.guColorCombineFunction(GR_COLORCOMBINE_TEXTURE_TIMES_ITRGB);
    Glide.guAlphaSource(GR_ALPHASOURCE_TEXTURE_ALPHA_TIMES_ITERATED_ALPHA);
    Glide.grFogMode(GR_FOG_DISABLE);
    Glide.grChromakeyValue(0);
    Glide.grChromakeyMode(false);
    SetGlideBlend(false);
}

// To a sixteenth of a pixel, the board's own precision, so that shared edges meet exactly.
void SnapVertices() {
    // From 2^19 to 2^20 neighbouring floats are 1/16 apart, so adding the bias rounds and
    // subtracting it brings the value back: 100.3 becomes 100.3125. The sum must really be rounded
    // to a float, so the two steps must not be folded into one.
    constexpr float kBias = 3 << 18; // floats of this size have four bits after the point
    ForEachListedProject([&](const Project& project) {
        if (!project.DisplayedObject) return;
        for (Vertex* vertex : project.DisplayedObject->Vertices) {
            if (vertex->P.Z < NearPlane) continue;
            vertex->ScreenX = (vertex->ScreenX + kBias) - kBias;
            vertex->ScreenY = (vertex->ScreenY + kBias) - kBias;
        }
    });
}

FacePass WorldPass() { return {.FadeDistance = FarPlane, .NewestTextureFirst = gNewestTextureFirst}; }

void AddAllToBuckets(const Project& project) {
    ForEachVisibleFace(project, [&](const Face& face) { AddFaceToBucket(face, project); });
}

// Without depth the order of drawing decides, so here it must not turn round.
void DrawBackground() {
    UseDepth(false);
    ForEachListedProject([](const Project& project) {
        if (IsBackground(project)) AddAllToBuckets(project);
    });
    // The pass keeps its default fixed order of textures and a fade distance of 0, so the
    // background never fades.
    FlushBuckets({.Degrading = Degrading::Never});
}

void DrawLand(const Project& landView, LandLayer layer) {
    FacePass pass = WorldPass();
    // Faces queued earlier go out first, since the flush below turns detail on for everything that
    // is still in the buckets.
    FlushBuckets(pass);
    ForEachVisibleFace(landView, [&](const Face& face) {
        if (LayerOf(face) == layer) AddFaceToBucket(face, landView);
    });
    pass.WithDetail = true;
    pass.Degrading = Degrading::Never;
    FlushBuckets(pass);
}

void QueueFace(const Face& face, const Project& project) {
    const bool hasAlpha = face.Texture && AsGlideTexture(face.Texture)->HasAlpha;
    // A face without a texture may land on either side, as both queues drop it.
    IsSeeThrough(face, project, hasAlpha) ? AddFaceSorted(face, project) : AddFaceToBucket(face, project);
}

void DrawWorld(const Project* weapon) {
    UseDepth(true);
    ForEachListedProject([&](const Project& project) {
        if (IsBackground(project) || &project == weapon) return;
        if (&project == LandView()) return DrawLand(project, LandLayer::Ground);
        ForEachVisibleFace(project, [&](const Face& face) { QueueFace(face, project); });
    });
    FlushBuckets(WorldPass());
    if (LandView()) DrawLand(*LandView(), LandLayer::Water);
    // See-through faces are still tested against the opaque world but no longer write depth, so
    // they cannot hide one another.
    Glide.grDepthMask(false);
    FlushSorted(WorldPass());
}

void DrawSprites() {
    SetGlideBlend(true);
    DrawFlares();
    SetGlideBlend(false);
    // The flares above are drawn while depth writing is still off; the weather particles write
    // depth again.
    Glide.grDepthMask(true);
    DrawWeatherParticles();
}

// It has a depth range of its own, so that it never pokes into a wall.
void DrawWeapon(const Project& weapon) {
    ClearDepthOnly();
    AddAllToBuckets(weapon);
    // A radius of 100 gives a fade distance of 300, so the weapon starts to fade at a depth of
    // about 261 and is gone at about 275.
    FlushBuckets({.FadeDistance = 3 * weapon.Radius, .NewestTextureFirst = gNewestTextureFirst});
}

template <typename Draw>
void ShowWithOverlay(Draw draw) {
    SetPlainTexturing();
    UseDepth(false);
    // Mipmaps are off only for the overlay and come back before the swap, because the next frame's
    // world counts on them.
    Glide.grTexMipMapMode(GR_TMU0, GR_MIPMAP_DISABLE, false);
    draw();
    Glide.grTexMipMapMode(GR_TMU0, GR_MIPMAP_NEAREST, false);
    GlideSwapBuffers();
}

} // namespace

void GlideRenderFrame() {
    if (!IsGlideWindowOpen()) return;
    DownloadDetailTextures();
    BeginTextureFrame();
    if (InterfaceOnlyMode) {
        // No background is drawn in this mode, so the old colours have to be wiped here.
        ClearColour();
        return ShowWithOverlay(DrawInterface);
    }

    ClearDepthOnly(); // the sky covers the last frame's colours
    SetPlainTexturing();
    gNewestTextureFirst = !gNewestTextureFirst;
    // This changes the vertices themselves, so it has to come before the first flush reads them.
    SnapVertices();
    const Project* weapon = GetFirstPersonWeapon();
    DrawBackground();
    DrawWorld(weapon);
    DrawSprites();
    if (weapon) DrawWeapon(*weapon);
    ShowWithOverlay(DrawInterface);
}

void GlideLoadingFrame(float progress) {
    if (!IsGlideWindowOpen()) return;
    ClearDepthOnly();
    ShowWithOverlay([&] { DrawLoadingScreen(progress); });
}

void GlideDrawQuad(TextureHandle handle, const Quad& quad) {
    GlideTexture* texture = AsGlideTexture(handle);
    if (!texture || !IsGlideWindowOpen()) return;
    UseGlideTexture(*texture, Degrading::Never);
    Glide.grChromakeyMode(quad.ColourKey);

    // Flat quads get the same 1/depth at all corners, which leaves their texture coordinates
    // undivided. Quads in the world need a depth other than zero.
    const float oow = gQuadDepth ? 1 / quad.Depth : 1;
    const float red = ColourByte(quad.Red), green = ColourByte(quad.Green), blue = ColourByte(quad.Blue);
    const float alpha = ColourByte(quad.Alpha);
    std::array<GrVertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {static_cast<float>(quad.X[i]), static_cast<float>(quad.Y[i]), red, green, blue, alpha, oow};
        corners[i].Tmu[GR_TMU0] = {quad.U[i] * texture->SScale * oow, quad.V[i] * texture->TScale * oow, oow};
    }
    Glide.guDrawTriangleWithClip(corners[0], corners[1], corners[2]);
    // A fourth corner equal to the third marks a triangle, whose second half would have no area.
    const bool isTriangle = quad.X[3] == quad.X[2] && quad.Y[3] == quad.Y[2];
    if (!isTriangle) Glide.guDrawTriangleWithClip(corners[0], corners[2], corners[3]);
}
