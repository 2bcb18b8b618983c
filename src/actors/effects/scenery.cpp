/*
 * Breaks scenery that is hit, by shattering it or by toppling it. Both hit callbacks first turn
 * away hits that are too light or of the wrong kind, then clear HitCallback so that a piece breaks
 * once. Shattering throws copies of the mesh's faces as independent shards and passes the piece to
 * DestroyScenery, which hides it and limits its life. Toppling leaves the piece visible and
 * turning, while ToppleLanded checks it again and again as a timed event until it is over and can
 * fade out. Either way the script hears "Destroyed".
 */
#include "actors/effects/scenery.h"

#include "actors/effects/effect.h"
#include "actors/effects/fire.h"
#include "actors/hitters.h"
#include "actors/player.h"
#include "game/session/session.h"
#include "platform/media/sound.h"
#include "script/machine/engine_events.h"
#include "world/events.h"
#include "world/hierarchy.h"
#include "world/physics.h"
#include "world/random_table.h"
#include "world/upcalls.h"

#include <algorithm>

namespace {

constexpr size_t kTriangle = 3;

void CopyFaceLook(Project& shard, const Face& source) {
    for (Object* level : shard.Details) {
        for (Face* face : level->Faces) {
            face->Texture = source.Texture;
            // The copy is bounded by the shard's own face and by three, so the source needs as
            // many coordinates as that. A source face with more corners loses the rest.
            std::copy_n(source.TexCoord.begin(), std::min(face->TexCoord.size(), kTriangle), face->TexCoord.begin());
            face->Colour = source.Colour;
            face->Alpha = source.Alpha;
            // A tumbling shard shows its back too.
            face->Flags = source.Flags | FaceFlag::DoubleSided;
        }
    }
}

void SpawnShard(const Project& project, const Face& source, TickFunc tick) {
    constexpr int kShardLife = 72;
    Project& shard = SpawnEffect("exptria", kShardLife, ProjectFlag::NotLit | ProjectFlag::KeepsObjects);
    CopyFaceLook(shard, source);
    // The corners become relative to the first one, and the shard is placed where that corner was.
    // Corners at X 10 and 14 become 0 and 4, with the shard itself put at 10 in the project's
    // axes.
    const Vec3 origin = source.Corners[0]->R;
    for (const Face* face : shard.Large()->Faces) {
        for (size_t i = 0; i < kTriangle; ++i) face->Corners[i]->R = source.Corners[i]->R - origin;
    }
    PlaceAtProject(shard, project, origin);
    ApplyForce(shard, {}, RandomToss());
    shard.TickCallback = tick;
    shard.AngularVelocity = RandomTumble(LocalRandom);
    shard.Mass = project.Mass;
    shard.Radius = project.Radius;
    shard.BaseRadius = project.BaseRadius;
}

bool IsVehiclePart(const Project& project) { return project.Owner && IsVehicle(*project.Owner); }

void ToppleLanded(Project& scenery) {
    constexpr int kFadeTicks = 109;
    // Queues itself again until Up.R.Y turns negative, and only then lets the piece stop and fade.
    // Nothing else here ends the fall.
    if (scenery.Up.R.Y >= 0) return AddTimedEvent(gPacketCounter, ToppleLanded, scenery);
    ClearFlags(scenery, ProjectFlag::Rotating);
    scenery.TickCallback = FadeOutProject;
    PlayFX("SOUNDS\\FX\\fall.wav", scenery, 0.8f, 0.5f);
    SetLifetime(scenery, kFadeTicks);
}

} // namespace

Vec3 RandomTumble(int (*draw)()) {
    // Gives -0.1 to 0.099. Each tumble takes three draws, which matters when the caller passes
    // SyncRandom, as every machine must then draw equally often.
    const auto spin = [draw] { return draw() % 200 * 0.001f - 0.1f; };
    return {spin(), spin(), spin()};
}

void ShatterIntoTriangles(Project& project, bool burning) {
    constexpr int kShardsPerFire = 7;
    const Object* mesh = project.Details[1];
    if (!mesh || IsFarFromCamera(WorldPositionOf(project))) return;

    // Keeps the number of shards below 50, or below 25 at the lower level, however large the mesh.
    // With 200 faces, 4 are skipped before each one used, which gives 40 shards; at the lower
    // level 8 are skipped, which gives 22. A mesh with fewer faces than the divisor throws them
    // all.
    const size_t skipped = mesh->Faces.size() / (HasEffects(kMediumEffects) ? 50 : 25);
    int count = 0;
    for (size_t i = skipped; i < mesh->Faces.size(); i += skipped + 1) {
        // The first shard burns, then every seventh after it. The count moves on only when
        // `burning` is set.
        const bool burns = burning && count++ % kShardsPerFire == 0;
        SpawnShard(project, *mesh->Faces[i], burns ? BurningDebris : FadeOutProject);
    }
}

void DestroyScenery(Project& scenery) {
    // Long enough for its script's delayed calls and its sounds.
    constexpr int kAfterlife = 182;
    // Raised while the piece still has its flags and callback, so the script sees it as it stood.
    RaiseScriptEvent(scenery, "Destroyed");
    scenery.HitCallback = nullptr;
    ClearFlags(scenery, kCollides | kSimulated | ProjectFlag::Drawn | ProjectFlag::MainProject);
    const bool spent = IsProjectile(scenery) || scenery.Flags.Has(ProjectFlag::WorldItem);
    SetLifetime(scenery, spent ? 0 : kAfterlife);
}

bool ShatterSceneryHit(Project& scenery, Project* other, float, const Vec3*, const Vec3*) {
    if (RespawnMode || scenery.Flags.Has(ProjectFlag::Invulnerable)) return true;
    // A hit without a project skips these tests and breaks the piece. Otherwise the other must be
    // strictly heavier; equal mass does nothing.
    if (other) {
        if (other->Mass <= scenery.Mass) return true;
        if (!IsProjectile(*other) && !IsVehiclePart(*other)) return true;
    }
    scenery.HitCallback = nullptr;
    ShatterIntoTriangles(scenery, false);
    DestroyScenery(scenery);
    return false;
}

bool ToppleSceneryHit(Project& scenery, Project* other, float, const Vec3*, const Vec3*) {
    constexpr Vec3 kPushPoint{0, -15, 0};
    if (RespawnMode) return true;
    // A piece already moving answers false before the hitter is even looked at.
    if (scenery.Flags.Has(ProjectFlag::Moving)) return false;
    if (other && (other->Mass <= scenery.Mass || !IsVehiclePart(*other))) return true;

    ClearFlags(scenery, kCollides | ProjectFlag::MainProject);
    SetFlags(scenery, ProjectFlag::Rotating);
    // Wipes out what earlier forces left, so that the push below alone decides how the piece
    // falls.
    scenery.ForceSum = scenery.TorqueSum = {};
    scenery.DragAlong = scenery.DragAcross = 0.0001f;
    AddTimedEvent(gPacketCounter, ToppleLanded, scenery);
    // A project that only rotates keeps its torque from tick to tick, so it falls ever faster.
    ApplyForce(scenery, LocalToWorld(scenery, kPushPoint), (other ? *other : scenery).Dof.R);
    scenery.HitCallback = nullptr;
    RaiseScriptEvent(scenery, "Destroyed");
    return false;
}
