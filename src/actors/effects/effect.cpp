/*
 * Takes projects from named templates, turns them into effects, and restyles their faces or
 * reshapes their quads. SpawnEffect sets flags and lifetime, after which callers add place, looks
 * and callbacks. Ages are measured against gPacketCounter, and the age-based sizes and fades build
 * on them, so they mean something only once a lifetime has been set. Styling goes through
 * ForEachFace, while the quad routines change the vertices of the nearest detail mesh directly.
 */
#include "actors/effects/effect.h"

#include "actors/effects/smoke.h"
#include "actors/effects/trace.h"
#include "base/fatal.h"
#include "game/flow/menu_state.h"
#include "world/faces.h"
#include "world/hierarchy.h"
#include "world/object_database.h"
#include "world/random_table.h"
#include "world/upcalls.h"

#include <algorithm>

namespace {

constexpr float kEffectRange = 2500;

void SetStyle(Project& project, size_t levels, uint8_t alpha, FaceFlags flags, Rgb colour) {
    const auto restyle = [&](Face& face) {
        face.Alpha = alpha;
        face.Flags = flags;
        face.Colour = colour;
    };
    ForEachFace(project, restyle, levels);
}

void SetQuadSize(Project& quad, float base, float rate, float Vec3::*secondAxis) {
    const float halfSize = base + AgeOf(quad) * rate;
    // Half the diagonal, so that the radius reaches the corners: half-size 4 gives about 5.66.
    quad.Radius = halfSize * 1.4142f;
    GetObjects(quad);
    const std::span<Vertex*> vertices = quad.Large()->Vertices;
    for (size_t i = 0; i < std::min<size_t>(vertices.size(), 4); ++i) {
        // The order is (-,-), (-,+), (+,-), (+,+), not the walk round the edge that
        // SetSquareCorners makes. Vertices past the fourth are left alone.
        vertices[i]->R.X = i < 2 ? -halfSize : halfSize;
        vertices[i]->R.*secondAxis = i % 2 == 0 ? -halfSize : halfSize;
    }
}

} // namespace

bool HasEffects(int level) { return Options.EffectLevel >= level; }

bool IsFarFromCamera(Vec3 point) { return DistanceSq(point, Camera().Position.R) > Square(kEffectRange); }

Project& SpawnEffect(std::string_view name, int lifetime, ProjectFlags set, ProjectFlags clear, Seen seen) {
    Project& effect = GetProject(name);
    GetObjects(effect);
    effect.Flags.Set(set);
    // Clearing comes last, so a flag in both sets ends up off. An effect made on one machine alone
    // must not collide, or projects there would run into things that others lack.
    ClearFlags(effect, seen == Seen::Everywhere ? clear : clear | kCollides);
    if (lifetime != kImmortal) SetLifetime(effect, lifetime);
    return effect;
}

Project& SpawnSoundSource(std::string_view name, Vec3 point) {
    Project& source = SpawnEffect(name, SecondsToTicks(10), {}, kSimulated | ProjectFlag::Drawn);
    SetProjectPosition(source, point);
    return source;
}

int NextEffectTick() { return gPacketCounter + (HasEffects(kHighEffects) ? 1 : 2); }

int AgeOf(const Project& project) { return gPacketCounter - project.BirthTick; }

float LifeShareOf(const Project& project) {
    // A lifetime of zero or less counts as fully spent, which also avoids dividing by zero.
    return project.Lifetime > 0 ? static_cast<float>(AgeOf(project)) / project.Lifetime : 1;
}

void SetProjectFaceTexture(Project& project, TextureHandle texture) {
    ForEachFace(project, [&](Face& face) {
        face.Texture = texture;
        face.Alpha = kTranslucent;
    });
}

void SetProjectFaceStyle(Project& project, uint8_t alpha, FaceFlags flags, Rgb colour) {
    SetStyle(project, kDetailLevels, alpha, flags, colour);
}

void SetProjectFaceStyle1(Project& project, uint8_t alpha, FaceFlags flags, Rgb colour) {
    SetStyle(project, 1, alpha, flags, colour);
}

void SetProjectColour(Project& project, uint8_t alpha, FaceFlags flags, Rgb colour) {
    ForEachFace(project, [&](Face& face) {
        face.Alpha = alpha;
        // Other flags from earlier calls, Additive among them, stay on.
        face.Flags.Clear(FaceFlag::AmbientTinted);
        face.Flags.Set(flags);
        face.Colour = colour;
    });
}

void SetProjectAlpha(Project& project, uint8_t alpha) {
    ForEachFace(project, [&](Face& face) { face.Alpha = alpha; });
}

// Dividing by 256 makes 128 exactly half, while 255 gives 0.996, just short of opaque.
void SetProjectOpacity(Project& project, uint8_t opacity) { project.Opacity = opacity / 256.0f; }

void SetQuadSizeXY(Project& quad, float base, float rate) { SetQuadSize(quad, base, rate, &Vec3::Y); }

void SetQuadSizeXZ(Project& quad, float base, float rate) { SetQuadSize(quad, base, rate, &Vec3::Z); }

Face& QuadFace(const Object& object) {
    if (object.Faces.empty() || object.Faces[0]->Corners.size() < 4) {
        FatalError("The mesh %s must begin with a face of four corners", GetDataIndexName(object.Dataindex));
    }
    return *object.Faces[0];
}

void SetSquareCorners(Project& quad, float halfSize) {
    GetObjects(quad);
    const std::span<Vertex*> corners = QuadFace(*quad.Large()).Corners;
    corners[0]->R = {-halfSize, -halfSize, 0};
    corners[1]->R = {halfSize, -halfSize, 0};
    corners[2]->R = {halfSize, halfSize, 0};
    corners[3]->R = {-halfSize, halfSize, 0};
}

void GrowQuad(Project& quad, float factor) {
    // Does not fetch missing detail objects as SetQuadSize does. Growth compounds from call to
    // call: a factor of 1.1 makes 1.21 after two.
    if (!quad.Large()) return;
    for (Vertex* vertex : quad.Large()->Vertices) {
        vertex->R.X *= factor;
        vertex->R.Y *= factor;
    }
}

// X and Z run from -3 to 2, Y from -5 to -1, so the push is never downward.
Vec3 RandomToss() { return {LocalRandom() % 6 - 3.0f, LocalRandom() % 5 - 5.0f, LocalRandom() % 6 - 3.0f}; }

void FadeOutProject(Project& project) {
    const float share = LifeShareOf(project);
    // Share 0.5 gives full opacity, 0.75 half and 1 none; the clamp covers a project past its
    // lifetime.
    if (project.Flags.Has(ProjectFlag::Drawn) && share >= 0.5f)
        project.Opacity = std::clamp(2 * (1 - share), 0.0f, 1.0f);
}

void ResetEffectPools() {
    ResetSmokePool();
    ResetTracePool();
}
