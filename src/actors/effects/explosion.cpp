#include "actors/effects/explosion.h"

#include "actors/effects/blast_looks.h"
#include "actors/effects/scenery.h"
#include "actors/effects/splashes.h"
#include "actors/hitters.h"
#include "actors/player.h"
#include "game/interface/results/mission_stats.h"
#include "game/session/session.h"
#include "world/hierarchy.h"
#include "world/landscape.h"
#include "world/object_database.h"
#include "world/random_table.h"

#include <algorithm>

namespace {

// In respawn play nothing brings scenery back, so only items may be destroyed.
bool IsProtected(const Project& scenery) { return RespawnMode && !scenery.Flags.Has(ProjectFlag::WorldItem); }

// True when that was the end of it.
bool DamageScenery(Project& scenery, int damage) {
    scenery.HitPoints = ToInt<int16_t>(std::max(scenery.HitPoints - damage, 0));
    if (scenery.HitPoints > 0) return false;
    ClearFlags(scenery, ProjectFlag::MainProject);
    return true;
}

void CountBlastHit(const Project& source) {
    if (!RespawnMode) CountHitBy(source.Owner);
}

// --- Area damage

void Throw(Project& scenery, Vec3 away, bool outsideIt) {
    constexpr int kFlightTicks = 145;
    const float speed = scenery.Mass > 0 ? 400 / scenery.Mass : 0;
    if (outsideIt) scenery.Velocity = UnitOr(away) * speed;
    scenery.Velocity.Y = -speed;
    SetFlags(scenery, kSimulated);
    SetLifetime(scenery, kFlightTicks);
    scenery.AngularVelocity = RandomTumble(SyncRandom);
}

bool IsExposed(const Project& project) {
    return project.IsActive() && project.BirthTick == kImmortal &&
           (project.Owner || project.Flags.Has(ProjectFlag::MainProject)) &&
           !project.Flags.Has(ProjectFlag::Invulnerable);
}

// A vehicle takes a blast on its main part alone. Its riders and what is bound to scenery take their own.
bool IsBoundVehiclePart(const Project& project) { return project.Mother && IsVehicle(*project.Owner); }

bool IsAlive(const Player& actor) { return (IsVehicle(actor) ? actor.HitPoints : actor.Health) > 0; }

// The victim takes it for a blast, not for a direct hit.
void HurtActor(Project& source, Project& victim, float share) {
    const bool projectile = IsProjectile(source);
    source.ShotKind.Clear(ShotBit::Projectile);
    victim.HitCallback(victim, &source, share * source.ContactDamage, nullptr, nullptr);
    source.ShotKind.Assign(ShotBit::Projectile, projectile);
}

// True when an actor was caught.
bool DealAreaDamage(Project& source) {
    static constinit TypeName kBomb{"bomb"};
    const bool bomb = kBomb.Matches(source);
    const float range = bomb ? 180 : 120;
    const Vec3 centre = WorldPositionOf(source);

    // Each victim may set off further explosions, which change the list.
    std::vector<Project*> candidates;
    ForEachActiveProject([&](Project& project) {
        if (&project != &source && IsExposed(project)) candidates.push_back(&project);
    });

    bool caughtActor = false;
    for (Project* victim : candidates) {
        if (!IsExposed(*victim)) continue;
        // A rider's position is kept from its seat.
        Vec3 away = WorldPositionOf(*victim) - centre;
        if (bomb) away.Y *= 2; // its blast is flat
        const float gapSq = LengthSq(away) - Square(victim->Radius);
        if (!(gapSq < Square(range))) continue;

        if (!victim->Owner) {
            if (IsProtected(*victim) || !DamageScenery(*victim, source.ContactDamage)) continue;
            victim->Flags.Has(ProjectFlag::Pushable) ? Throw(*victim, away, gapSq > 0) : Explode(*victim);
        } else if (victim->HitCallback && !IsBoundVehiclePart(*victim) && IsAlive(*victim->Owner)) {
            caughtActor = true;
            // Odd as it is, this grows with the distance; levels are balanced on it.
            HurtActor(source, *victim, std::min(Sqrt(std::fabs(gapSq)) * 5 / range, 1.0f));
        }
    }
    return caughtActor;
}

void Detonate(Project& source, const Blast& blast, bool alreadyHit) {
    DestroyScenery(source);
    ShowBlast(source, blast);
    const bool deals = source.ShotKind.Has(ShotBit::Explosion) && source.ContactDamage > 0;
    const bool caughtActor = deals && DealAreaDamage(source);
    if (alreadyHit || caughtActor) CountBlastHit(source);
    source.ShotKind.Clear(ShotBit::Explosion);
}

// --- A projectile's direct hit on scenery with hit points

bool IsSceneryTarget(const Project& project) {
    return project.Flags.Has(ProjectFlag::MainProject) && (!project.Owner || project.Flags.Has(ProjectFlag::Pushable));
}

bool HitScenery(Project& projectile, Project& scenery) {
    if (IsProtected(scenery)) return true;
    if (scenery.Flags.Has(ProjectFlag::Pushable)) {
        // Too flimsy to set the projectile off.
        CountBlastHit(projectile);
        DestroyScenery(scenery);
        return false;
    }
    Blast blast{WorldPositionOf(projectile)};
    if (DamageScenery(scenery, projectile.ContactDamage)) {
        blast = {.Centre = WorldPositionOf(scenery), .Radius = scenery.Radius, .Debris = false};
        ShatterIntoTriangles(scenery, true);
        DestroyScenery(scenery);
    }
    Detonate(projectile, blast, true);
    return true;
}

} // namespace

bool Explode(Project& project, Project* other, float amount, const Vec3* point, const Vec3*) {
    if (!other) {
        ShatterIntoTriangles(project, true);
    } else if (IsLandscape(*other) && HasWaterFace(project.LandFace)) {
        SpawnWaterSplash(project, point ? *point : Vec3{}, amount);
        DestroyScenery(project);
        return true;
    } else if (other->Flags.Has(ProjectFlag::IgnoresOwnKind)) {
        return false;
    } else if (IsProjectile(project) && IsSceneryTarget(*other)) {
        return HitScenery(project, *other);
    }
    Detonate(project, {WorldPositionOf(project)}, false);
    return true;
}
