/*
 * Takes a vehicle that has lost its last hit point out of the game. WreckVehicle stops its control
 * routine, kills whoever is aboard, and then either blows the parts apart or lets them go down as
 * one hull. Both ways use Abandon to make the parts ownerless debris with a limited life, and
 * leave the record with no parts. The record itself is deleted later, by a timed call from Retire.
 */
#include "actors/vehicles/wreck.h"

#include "actors/effects/blast_looks.h"
#include "actors/effects/effect.h"
#include "actors/effects/explosion.h"
#include "actors/vehicles/airship.h"
#include "actors/vehicles/assembly.h"
#include "actors/vehicles/vehicle_sounds.h"
#include "base/fatal.h"
#include "game/session/players.h"
#include "game/session/riding.h"
#include "script/ai/ai_list.h"
#include "world/events.h"
#include "world/hierarchy.h"
#include "world/physics.h"
#include "world/random_table.h"

#include <cstdio>

namespace {

// In ticks.
constexpr int kFlyingPartLife = 109;
constexpr int kDrownedPartLife = 145;
constexpr int kVesselPartLife = 364;

void DelayedDeleteVehicle(intptr_t address) {
    Player& vehicle = *reinterpret_cast<Player*>(address);
    // The call carries only an address, so this makes sure that the record there is still a
    // vehicle.
    if (!IsVehicle(vehicle)) FatalError("DelayedDeleteVehicle is not vehicle");
    if (!DeleteAIAndPlayer(BodyOf(vehicle))) DeletePlayer(&vehicle, Record::Free);
}

// The record cannot go at once: this may be the middle of the collision pass, or of its own control routine.
void Retire(Player& vehicle) {
    // A vehicle that rode on another may be retired by KillPassengers and again when its own hit
    // wrecks it. Only a listed one gets a deletion scheduled.
    if (!IsListed(vehicle)) return;
    RemoveOrderPlayer(vehicle);
    AddTimedCall(gPacketCounter, DelayedDeleteVehicle, reinterpret_cast<intptr_t>(&vehicle));
}

void KillPassengers(Player& vehicle, Project* hitter) {
    constexpr float kDeadly = 10000;
    // BodyOf needs a part, and an attacker that has itself been wrecked may have none left.
    if (!hitter && vehicle.LastAttacker && vehicle.LastAttacker->nProjects > 0) hitter = &BodyOf(*vehicle.LastAttacker);
    // Ends only because each passenger is taken off before the next is looked up. Taking off must
    // also come before the hit, as DamageVehicle ignores a body that still has a Mother.
    while (Player* passenger = FirstRiderOf(BodyOf(vehicle))) {
        if (IsVehicle(*passenger)) {
            if (passenger->Type == ActorType::Red) FatalError("DamageVehicle, should not delete RED");
            DettachPlayers(vehicle, *passenger);
            Retire(*passenger);
        } else {
            LeaveVehicle(*passenger);
        }
        Project& body = BodyOf(*passenger);
        if (body.HitCallback) body.HitCallback(body, hitter, kDeadly, nullptr, nullptr);
    }
}

// A part that has been destroyed by itself may since have been handed out to somebody else.
template <typename Visit>
void ForEachOwnPart(const Player& vehicle, Visit visit) {
    for (const int index : PartIndices(vehicle)) {
        if (Pro[index]->Owner == &vehicle) visit(*Pro[index]);
    }
}

// Makes the part a piece of debris that belongs to nobody.
void Abandon(Project& part, int lifetime, TickFunc tick) {
    // A project without a radius cannot turn.
    constexpr float kLeastRadius = 10;
    StopProjectSounds(part);
    SetOwner(part, nullptr);
    // From here on hits no longer reach the vehicle's damage routine.
    part.HitCallback = nullptr;
    part.TickCallback = tick;
    part.InertiaFactor = 1;
    if (part.Radius == 0) part.Radius = kLeastRadius;
    if (part.Shadowed) part.Flags.Clear(ProjectFlag::Drawn);
    part.Flags.Clear(ProjectFlag::MainProject);
    part.Flags.Set(ProjectFlag::KeepsObjects | ProjectFlag::Moving);
    SetLifetime(part, lifetime);
}

// --- Blowing apart

void Loosen(const Player& vehicle, Project& part) {
    // From 0.05 to 0.149 for each axis.
    const auto spin = [] { return 0.05f + SyncRandom() % 100 * 0.001f; };
    ClearFlags(part, kCollides);
    if (part.Mother) {
        // A part hanging on a project of another owner is not taken off it.
        if (part.Mother->Owner == &vehicle) RemoveChildFromProject(*part.Mother, part);
        part.AngularVelocity = {spin(), spin(), spin()};
    } else {
        // Parts that move on their own start from the body's land face if they have none.
        if (!part.LandFace) part.LandFace = BodyOf(vehicle).LandFace;
        SetFlags(part, ProjectFlag::HitsOthers);
        part.ImpulseFactor = 1.2f;
    }
}

void Fling(Project& part, Vec3 centre) {
    constexpr Vec3 kUpward{0, -30, 0};
    const auto strength = [] { return static_cast<float>(6 + SyncRandom() % 6); };
    Abandon(part, kFlyingPartLife, FadeOutProject);
    part.DragAlong = 0.015f;
    part.DragAcross = 0.02f;
    part.GravityFactor = 1;
    // Outward from the body with an upward share; negative Y is up. The body itself lies at the
    // centre and so goes straight up.
    const Vec3 way = UnitOr(part.Position.R - centre + kUpward);
    // Each axis draws its own strength from 6 to 11, so parts do not fly off in quite the same
    // way.
    ApplyForce(part, {}, {way.X * strength(), way.Y * strength(), way.Z * strength()});
    SetFlags(part, ProjectFlag::Rotating);
}

void BlowApart(Player& vehicle) {
    constexpr int16_t kBlastDamage = 9000;
    Project& body = BodyOf(vehicle);
    // Two passes are needed: Loosen compares the owner of a part's Mother with the vehicle, and
    // Fling, through Abandon, wipes out the owners.
    ForEachOwnPart(vehicle, [&](Project& part) { Loosen(vehicle, part); });
    ForEachOwnPart(vehicle, [&](Project& part) { Fling(part, body.Position.R); });
    // `body` stays usable below because the project lives on as debris; BodyOf would no longer
    // find it.
    vehicle.nProjects = 0;

    SpawnShockWave(body.Position.R, Seen::Everywhere);
    body.Mass = 100;
    body.ShotKind.Set(ShotBit::Explosion);
    body.ContactDamage = kBlastDamage;
    // Whoever wrecked the vehicle answers for what the blast does.
    SetOwner(body, vehicle.LastAttacker);
    Explode(body);
    SetOwner(body, nullptr);
    // The remains would otherwise still count as a shot in later collisions.
    body.ShotKind.Clear(ShotBit::Explosion);
}

// --- Going down

void Keel(Project& part) {
    constexpr float kRollRate = 0.005f;
    if (part.Mother) {
        RotateProject(part, part.Dof.R, kRollRate);
    } else {
        part.SpinAngles[0] += kRollRate;
    }
}

void WreckPartFall(Project& part) {
    Keel(part);
    FadeOutProject(part);
}

void ZeppelinWreckSink(Project& part) {
    // Rolls on only until the up axis leans far enough, so an airship does not turn right over.
    if (part.Up.R.X < 0.1f) Keel(part);
    FadeOutProject(part);
    ZeppelinDamageSmoke(part);
}

void GoDown(Player& vehicle) {
    const bool airship = vehicle.Type == ActorType::Zeppelin || vehicle.Type == ActorType::ZeppelinP;
    // Ground vehicles get here only when sunk, and their parts vanish sooner than those of vessels
    // and airships.
    const int lifetime = IsGroundVehicleType(vehicle.Type) ? kDrownedPartLife : kVesselPartLife;
    ForEachOwnPart(vehicle, [&](Project& part) {
        Abandon(part, lifetime, airship ? ZeppelinWreckSink : WreckPartFall);
        // Parts keep their Mother here, unlike in BlowApart, so the hull goes down in one piece.
        ClearFlags(part, kCollides | ProjectFlag::Floats | ProjectFlag::Rotating);
        part.Velocity = part.AngularVelocity = {};
        part.ImpulseFactor = 0.7f;
        if (airship) {
            SetFlags(part, ProjectFlag::CanBeHit);
            SetDrags(part, {0.0003f, 0.0024f, 0.0024f});
            part.GravityFactor = 1;
        } else {
            part.DragAlong = part.DragAcross = 0.6f;
            part.GravityFactor = 0.5f;
        }
    });
    vehicle.nProjects = 0;
}

} // namespace

void WreckVehicle(Player& vehicle, Project* hitter, bool sunk) {
    vehicle.ControlFunc = nullptr;
    // Needs the body's owner to find the sounds, so it has to come before the parts are abandoned.
    if (!sunk) PlayVehicleExplosion(BodyOf(vehicle));
    // Riders are found through the body, which is gone from the record once either ending below
    // has run.
    KillPassengers(vehicle, hitter);
    FreeBumpersOf(vehicle);
    // A vessel or airship goes down even when shot to pieces; a ground vehicle only when it sank.
    IsGroundVehicleType(vehicle.Type) && !sunk ? BlowApart(vehicle) : GoDown(vehicle);
    Retire(vehicle);
    std::fflush(stdout);
}
