/*
 * Makes blood out of effect projects: flying drops, sprays that shed them, splats, pools on the
 * land, and the thrown pieces of a body. A spray is itself a small project whose timed event sheds
 * drops and books the next event, while splats, pools and pieces change through tick callbacks.
 * LinkedEffect differs in meaning by kind: the model that a stream follows, the growth time of a
 * pool, or the last pool that a piece left. The flight of pieces draws on GibRandom, the blood
 * they shed on LocalRandom.
 */
#include "actors/effects/blood.h"

#include "actors/effects/effect.h"
#include "game/session/session.h"
#include "platform/media/sound.h"
#include "world/events.h"
#include "world/hierarchy.h"
#include "world/land_queries.h"
#include "world/physics.h"
#include "world/random_table.h"
#include "world/upcalls.h"

#include <algorithm>

namespace {

constexpr const char* kGibMeshes[] = {"gibleg1", "giblrg1", "gibskul1", "gibsml1"};
constexpr float kBloodViewFactor = 1.5f;

// The vertex of its model from which a type bleeds.
std::optional<size_t> WoundVertex(ActorType type) {
    switch (type) {
    case ActorType::Officer:
    case ActorType::Vakt1:
    case ActorType::Vakt2: return 1;
    case ActorType::GasGuard: return 67;
    case ActorType::Sailor: return 3;
    case ActorType::EliteGuard: return 40;
    case ActorType::Tsar: return 0;
    default: return std::nullopt;
    }
}

// None unless the model is shown in full detail and has a wound.
std::optional<Vec3> WoundPosition(const Project& model) {
    const Object* shown = model.DisplayedObject;
    const auto vertex = model.Owner ? WoundVertex(model.Owner->Type) : std::nullopt;
    // The vertex numbers are meant for the most detailed mesh, so another displayed level yields
    // no wound. The size test keeps the index inside a mesh with fewer vertices.
    if (!shown || shown != model.Large() || !vertex || *vertex >= shown->Vertices.size()) return std::nullopt;
    return WorldPositionOf(model) + LocalToWorld(model, shown->Vertices[*vertex]->R);
}

Project& NewFlyingBlood(Vec3 point, int lifetime, float gravityFactor, float size) {
    Project& blood =
        SpawnEffect("stblood", lifetime, ProjectFlag::NotLit | ProjectFlag::InCameraAxes, ProjectFlag::Rotating);
    blood.GravityFactor = gravityFactor;
    blood.ViewDistanceFactor = kBloodViewFactor;
    blood.Position.R = point;
    SetQuadSizeXY(blood, size, 0.5f);
    return blood;
}

void Drip(const Project& source, float size) { SpawnBloodDrop(source.Position.R, 27, 0.15f, size); }

void SpurtDrops(Project& spurt) {
    Drip(spurt, 0.4f);
    AddTimedEvent(NextEffectTick(), SpurtDrops, spurt);
}

void StreamDrops(Project& stream) {
    Drip(stream, 0.6f);
    if (HasEffects(kHighEffects)) Drip(stream, 0.4f);
    AddTimedEvent(NextEffectTick(), StreamDrops, stream);
}

void FollowBleedingPart(Project& stream) {
    // While no wound can be found, as when the model shows a coarser level, the stream stays where
    // it last was.
    if (const auto wound = WoundPosition(*Pro[stream.LinkedEffect])) stream.Position.R = *wound;
}

void BloodSplatTick(Project& splat) {
    if (!splat.Flags.Has(ProjectFlag::Drawn)) return;
    // With a lifetime of 10 this is age 9. Clearing Drawn makes later calls return at once, so the
    // opacity put back to 255 stays.
    const bool last = AgeOf(splat) + 1 == splat.Lifetime;
    if (last) ClearFlags(splat, ProjectFlag::Drawn);
    SetProjectOpacity(splat, last ? 255 : ToInt<uint8_t>((1 - LifeShareOf(splat)) * 255));
    GrowQuad(splat, 1.1f);
}

// A pool keeps its time of growth in LinkedEffect.
void GroundBloodTick(Project& pool) {
    // Works the size out from the age instead of adding to it: half-size 2 at age 0 and, with a
    // growth time of 30, 9.5 when the callback removes itself.
    SetQuadSizeXZ(pool, 2, 0.25f);
    if (AgeOf(pool) >= pool.LinkedEffect) pool.TickCallback = nullptr;
}

void GibSettle(Project& piece) {
    // Hands over to the fading at once, so this routine runs for a single tick and leaves just one
    // last pool.
    piece.TickCallback = FadeOutProject;
    SpawnBloodPool(piece);
}

bool HasLeftLastPool(const Project& piece) {
    return piece.LinkedEffect != kNoProject && Length(Flat(piece.Position.R - Pro[piece.LinkedEffect]->Position.R)) > 7;
}

void GibTick(Project& piece) {
    if (AgeOf(piece) % 2 != 0) return;
    const float left = 1 - LifeShareOf(piece);
    if (left < 0.3f) {
        piece.TickCallback = GibSettle;
        return;
    }
    // At most 0.075, for a drop of size 0.975, through the first half of life. Then it falls with
    // what is left, to 0.045 where the trail ends.
    const float strength = std::min(left, 0.5f) * 0.15f;
    if (LocalRandom() % 2) SpawnBloodDrop(piece.Position.R, 36, strength, strength * 13);
    // The pool at age 10, an even age that passes the test at the top, gives later ones something
    // to measure from: each of those needs more than 7 units from the last.
    if (HasEffects(kHighEffects) && (AgeOf(piece) == 10 || HasLeftLastPool(piece))) {
        piece.LinkedEffect = SpawnBloodPool(piece).ProInx;
    }
}

// The pieces knock against things, so in a network game they must fly alike on every machine.
int GibRandom() { return RespawnMode ? SyncRandom() : LocalRandom(); }

void ThrowGib(const char* mesh, const Project& body, float heading) {
    Project& piece = GetProject(mesh);
    piece.Flags.Set(kSimulated | ProjectFlag::HitsOthers);
    piece.Flags.Clear(ProjectFlag::WorldItem | ProjectFlag::CanBeHit | ProjectFlag::IgnoresOwnKind);
    piece.ImpulseFactor = 0.5f;
    piece.DragAlong = piece.DragAcross = 0.01f;
    piece.InertiaFactor = 2;
    // This choice may differ between machines without parting their pieces, for neither callback
    // draws from SyncRandom.
    piece.TickCallback = HasEffects(kMediumEffects) ? GibTick : FadeOutProject;
    SetLifetime(piece, GibRandom() % 32 + SecondsToTicks(4));
    SetProjectPosition(piece, WorldPositionOf(body));

    const auto outward = [] { return GibRandom() % 32 * 0.01f + 0.5f; };
    // Braces are evaluated from left to right, so the random numbers are drawn in a fixed order.
    // The outward push is 0.5 to 0.81 and the upward one 2 to about 2.95, negative Y being up.
    ApplyForce(piece, {}, {outward() * Sin(heading), -(GibRandom() % 64 * 0.015f + 2), outward() * Cos(heading)});
    piece.AngularVelocity = {0, 0.1f, 0.1f};
    piece.LandFace = body.LandFace;
}

} // namespace

void SpawnBloodDrop(Vec3 point, int lifetime, float forceScale, float size) {
    ApplyForce(NewFlyingBlood(point, lifetime, 0.5f, size), {}, RandomToss() * forceScale);
}

void SpawnBloodSpurt(Vec3 point) {
    if (HasEffects(kLowEffects)) SpurtDrops(NewFlyingBlood(point, 7, 0, 1));
}

void SpawnBloodStream(Project& model) {
    const auto wound = WoundPosition(model);
    if (!HasEffects(kLowEffects) || !model.Mother || !wound) return;
    Project& stream = NewFlyingBlood(*wound, 89, 0, 1);
    stream.LinkedEffect = model.ProInx;
    stream.TickCallback = FollowBleedingPart;
    StreamDrops(stream);
}

void SpawnBloodSplat(Vec3 point, float size, Seen seen) {
    Project& splat = SpawnEffect("blood", 10, ProjectFlag::KeepsObjects | ProjectFlag::InCameraAxes, kSimulated, seen);
    splat.ViewDistanceFactor = kAlwaysInView;
    splat.Position.R = point;
    splat.TickCallback = BloodSplatTick;
    SetProjectFaceTexture(splat, RequestTexture("blood.tga", false));
    SetSquareCorners(splat, size);
    SetProjectFaceStyle(splat, kTranslucent, kPlainFaces, kWhite);
}

Project& SpawnGroundBlood(Vec3 position, Face* landFace, int lifetime, int growthTicks) {
    Project& pool =
        SpawnEffect("liblood", lifetime, ProjectFlag::NotLit | ProjectFlag::KeepsObjects, ProjectFlag::Rotating);
    pool.GravityFactor = 0;
    pool.TickCallback = GroundBloodTick;
    pool.LinkedEffect = growthTicks;
    pool.ViewDistanceFactor = kBloodViewFactor;
    pool.Position.R = position;
    pool.LandFace = landFace;
    SetProjectFaceStyle(pool, kTranslucent, kPlainFaces | FaceFlag::ColourKeyed | FaceFlag::FadesOut, {255, 0, 0});
    SetQuadSizeXZ(pool, 2, 1);
    // Needs the position set above, for it seeks the land there. Where it finds none, the pool
    // keeps the pose it has.
    AlignToGround(pool);
    return pool;
}

Project& SpawnBloodPool(const Project& under) {
    return SpawnGroundBlood(under.Position.R, under.LandFace, kBloodPoolLifetime, 30);
}

void AlignToGround(Project& project) {
    GetLandFace(project, project.Position.R);
    if (!project.LandFace) return;
    Vec3 normal;
    const float height = HeightR(project.LandFace, project.Position.R, &normal);
    LayOnSurface(project, height, normal);
}

void SpawnGibs(const Player& player) {
    Project& body = BodyOf(player);
    PlayFX("SOUNDS\\FX\\cdiesp1.wav", body, 0.8f, 0.5f);
    // Gives 2, 3 or 4. It must not exceed the number of meshes, since first() past the end of a
    // span is undefined.
    const int count = GibRandom() % 3 + 2;
    // From 0 to about 6.28, a full turn in radians.
    float heading = GibRandom() % 1024 * 0.006142f;
    for (const char* mesh : std::span(kGibMeshes).first(count)) {
        ThrowGib(mesh, body, heading);
        heading += 2 * kPi / count + 64 - GibRandom() % 128 * 0.01f;
    }
    SpawnBloodSplat(WorldPositionOf(body), 20, Seen::Everywhere);
}
