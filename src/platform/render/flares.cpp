#include "platform/render/flares.h"

#include "base/text.h"
#include "game/interface/name_tags.h"
#include "platform/render/render_funcs.h"
#include "platform/render/scene.h"
#include "world/lighting.h"
#include "world/screen.h"
#include "world/sky.h"
#include "world/upcalls.h"

#include <algorithm>

namespace {

// The halos lie on the axis from the middle of the view to the light, this far from the middle.
struct Halo {
    float Size;
    float Position;
};

constexpr float kGlareSize = 80;
constexpr Halo kHalos[] = {{10, 200}, {20, 100}, {32, 0}, {60, -60}};
constexpr float kHaloAlphaShare = 0.2f;

constexpr float kLightRange = 1000, kSunRange = 100000;
constexpr float kHaloRangeShare = 0.1f;
constexpr int kEdgeMargin = 8;   // pixels outside the viewport over which a flare dies away
constexpr float kDepthLead = 20; // keeps the lamp itself from hiding its flare

// Sprite 0 is the glare at the light; the halos follow.
TextureHandle SpriteTexture(size_t sprite) {
    static std::array<TextureHandle, 1 + std::size(kHalos)> textures;
    if (!textures[sprite]) textures[sprite] = RequestTexture(Format("flare%zu.tga", sprite), false);
    return textures[sprite];
}

void DrawSprite(size_t sprite, Vec3 point, int size, Rgb colour, float alpha, float depth) {
    if (point.Z <= 0) return;
    const auto [x, y] = ProjectToScreen(point);
    const int left = x - size / 2, top = y - size / 2;
    Quad quad = RectangleQuad(left, top, left + size, top + size);
    quad.Red = colour.Red / 255.0f;
    quad.Green = colour.Green / 255.0f;
    quad.Blue = colour.Blue / 255.0f;
    quad.Alpha = alpha;
    quad.Depth = depth;
    RenderFuncs.DrawQuadFunc(SpriteTexture(sprite), quad);
}

// A headlight shows from within 60 degrees of its beam. Below 0 outside.
float FacingShare(const Project& light) {
    if (!light.Flags.Has(ProjectFlag::FlareFrontOnly)) return 1;
    return (Dot(Camera().Dof.R, light.Dof.R) + 0.5f) * -2;
}

bool IsNearViewport(ScreenPoint at) {
    return at.X >= ViewportRect.Left - kEdgeMargin && at.X < ViewportRect.Right + kEdgeMargin &&
           at.Y >= ViewportRect.Top - kEdgeMargin && at.Y < ViewportRect.Bottom + kEdgeMargin;
}

float EdgeFade(ScreenPoint at) {
    const auto fade = [](int position, int low, int high) {
        return 1 - static_cast<float>(std::max({low - position, position - high, 0})) / kEdgeMargin;
    };
    return fade(at.X, ViewportRect.Left, ViewportRect.Right) * fade(at.Y, ViewportRect.Top, ViewportRect.Bottom);
}

// `position` is the light's, in camera space.
void DrawFlare(const Project& light, Vec3 position, Vec3 axisCentre, float range) {
    const float facing = FacingShare(light);
    if (position.Z < NearPlane || facing < 0) return;
    const ScreenPoint onScreen = ProjectToScreen(position);
    const float offCentre = Distance(position, axisCentre);
    if (!IsNearViewport(onScreen) || offCentre > range) return;

    float alpha = 1 - offCentre / range;
    float strength = EdgeFade(onScreen) * FlickerOf(light);
    if (position.Z < ProjectionPlane) {
        alpha = 1;
        strength += (ProjectionPlane - position.Z) / ProjectionPlane;
    }
    strength *= facing;
    alpha = std::min(alpha * strength, 1.0f);
    if (light.BirthTick != kImmortal) alpha *= ShareOfLifeLeft(light);

    const float depth = position.Z - kDepthLead;
    if (light.ProInx != gSky) DrawSprite(0, position, ToInt(kGlareSize * strength), light.LightColour, alpha, depth);
    if (offCentre > kHaloRangeShare * range) return;
    const Vec3 axis = UnitOr(position - axisCentre);
    // The halos stand at the light's depth as well: ground nearer than the light hides what of them lies over it.
    for (size_t i = 0; i < std::size(kHalos); ++i) {
        DrawSprite(i + 1, axisCentre + axis * kHalos[i].Position, 2 * ToInt(kHalos[i].Size * strength), kWhite,
                   alpha * kHaloAlphaShare, depth);
    }
}

} // namespace

void DrawFlares() {
    const Vec3 axisCentre = WorldToCamera(Camera().Position.R + Camera().Dof.R * ProjectionPlane);
    ForEachListedProject([&](const Project& light) {
        if (light.Flags.HasAll(ProjectFlag::Drawn | ProjectFlag::FlareSource) &&
            light.DetailChoice != DetailChoice::NotDrawn) {
            DrawFlare(light, light.Position.P, axisCentre, kLightRange);
        }
    });
    if (gSky != kNoProject && Pro[gSky]->Flags.Has(ProjectFlag::FlareSource)) {
        DrawFlare(*Pro[gSky], WorldToCamera(Pro[gSky]->Position.R), axisCentre, kSunRange);
    }
    DrawNameTags();
}
