// The probe that tests a line of fire: an unseen projectile that covers the whole way in one tick.
#include "script/ai/senses.h"
#include "world/memory.h"

namespace {

// LookForObstacles takes a node for each probe and ProbeExpired gives it back.
ChunkPool<ProjectExtension, 128> ProbeNodes;

// Without a target no player is in the way.
bool IsMeant(const Player& shooter, const Player& struck) {
    // Compares with the owner of the target's root, so for a target that rides in a vehicle,
    // hitting the vehicle is what counts.
    return !shooter.LookFor || RootOf(BodyOf(*shooter.LookFor)).Owner == &struck;
}

// Whatever is struck blocks the shot unless it belongs to the target, and that includes a hit
// without a project or on one without an owner.
bool ProbeHit(Project& probe, Project* other, float, const Vec3*, const Vec3*) {
    Player* shooter = probe.Owner;
    if (shooter && !(other && other->Owner && IsMeant(*shooter, *other->Owner))) {
        shooter->LineOfFire.Set(LineOfFireBit::NoClearShot | LineOfFireBit::ProbeBlocked);
    }
    return false;
}

// The way is known to be clear only now, when the probe has ended without a block. Until then
// NoClearShot keeps its earlier answer.
void ProbeExpired(Project& probe) {
    Player* shooter = probe.Owner;
    if (shooter && !shooter->LineOfFire.Has(LineOfFireBit::ProbeBlocked)) {
        shooter->LineOfFire.Clear(LineOfFireBit::NoClearShot);
    }
    ProbeNodes.Give(*probe.Extension);
    probe.Extension = nullptr;
}

} // namespace

void LookForObstacles(Player& player, const Project& weapon, Vec3 offset, Vec3 aimPoint) {
    Project& probe = GetProject("Lof");
    probe.DragAlong = probe.DragAcross = probe.AngularDrag = 0;
    probe.GravityFactor = probe.Mass = 0;
    probe.ContactDamage = 0;
    probe.ShotKind.Set(ShotBit::Projectile);
    probe.Flags.Set(kCollides | ProjectFlag::IgnoresOwnKind | ProjectFlag::BillboardAroundDof);
    probe.Flags.Clear(ProjectFlag::Rotating | ProjectFlag::Drawn);
    SetLifetime(probe, 1);

    CopyAxes(probe, weapon);
    SetProjectPosition(probe, WorldPositionOf(weapon) + offset);
    // Lifetime is one tick, so the velocity is the whole way: from X 100 to X 700 it is 600. Drag
    // or gravity would bend or shorten it, hence the zeros above.
    probe.Velocity = aimPoint - probe.Position.R;
    probe.Radius = 1;
    probe.LandFace = BodyOf(player).LandFace;

    SetOwner(probe, &player);
    probe.HitCallback = ProbeHit;
    probe.Extension = &(ProbeNodes.Take("GetFreeRayEffect() fails") = {ProbeExpired});
    // Wipes the last probe's block, which would otherwise keep this one from ever reporting a
    // clear shot.
    player.LineOfFire.Clear(LineOfFireBit::ProbeBlocked);
}
