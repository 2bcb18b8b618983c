// Taking actors out of the physics and putting them back.
#include "game/session/riding.h"

#include "actors/vehicles/vehicle_sounds.h"
#include "game/session/players.h"
#include "world/hierarchy.h"
#include "world/land_queries.h"

#include <algorithm>

namespace {

// The search passes over projects that stand still.
void FindLandFace(Project& part) {
    const ProjectFlags flags = part.Flags;
    // Set just for the search, after which the old flags come back whole.
    part.Flags.Set(ProjectFlag::Moving);
    GetLandFace(part, WorldPositionOf(part));
    part.Flags = flags;
}

void RelinkLandFaces(const Player& player) {
    Project& body = BodyOf(player);
    FindLandFace(body);
    for (const int index : PartIndices(player)) {
        Project& part = *Pro[index];
        // A part with no face of its own takes the body's, which is why the body is searched
        // first.
        if (!part.LandFace) part.LandFace = body.LandFace;
        if (!part.Shadow) continue;
        FindLandFace(part);
        PlaceShadow(part);
    }
}

void Halt(Project& part) { part.Velocity = part.AngularVelocity = part.Acceleration = part.AngularAcceleration = {}; }

// Also asked on resuming, so a suspended player who is riding stays suspended until a later call
// finds him off.
bool CanBeParked(const Player& player) {
    return player.nProjects > 0 && !player.Flags.Has(PlayerFlag::NeverSuspended) && !IsRiding(player);
}

} // namespace

void ClearForcesAndContacts(Project& project) {
    project.ForceSum = project.TorqueSum = {};
    project.VelocityImpulse = project.AngularImpulse = project.CollisionDisplacement = {};
    project.ContactVelocity = project.ContactNormalSum = {};
    project.ContactCount = 0;
    project.GroundContact = {};
}

void SuspendPlayer(Player& player) {
    if (player.Flags.Has(PlayerFlag::Suspended) || !CanBeParked(player)) return;
    if (nPlayers() == 1) RelinkLandFaces(player);
    for (const int index : PartIndices(player)) {
        Project& part = *Pro[index];
        // Saved before anything is cleared. The test for Suspended at the top matters here: a
        // second call would save the cleared flags over the real ones, and ResumePlayer would then
        // bring back the cleared ones.
        part.SavedFlags = part.Flags;
        ClearFlags(part, kSimulated | ProjectFlag::HitsOthers);
        part.Drive = 0;
        Halt(part);
    }
    player.Flags.Set(PlayerFlag::Suspended);
    player.Thrust = 0;
    StopEngineSoundOfPlayer(player);
}

void ResumePlayer(Player& player) {
    if (!player.Flags.Has(PlayerFlag::Suspended) || !CanBeParked(player)) return;
    player.Flags.Clear(PlayerFlag::Suspended);
    for (const int index : PartIndices(player)) {
        Project& part = *Pro[index];
        part.Flags = part.SavedFlags;
        // Has to follow the restored flags, which would overwrite it.
        SetFlags(part, ProjectFlag::PositionChanged);
        if (part.Shadow) SetFlags(*part.Shadow, ProjectFlag::Drawn);
        InvalidateBoundingBox(part);
        // Without this, forces and contacts gathered before the suspension would still be in the
        // part when it moves again.
        ClearForcesAndContacts(part);
        Halt(part);
        part.Gear = 0;
        // Light that was burnt into it while it stood would travel along.
        if (part.Flags.Has(ProjectFlag::Drawn)) std::ranges::fill(part.PreLitInt, Rgb{});
    }
}

// Vehicles without parts are passed over, since they have no body to search from.
void RelinkVehicleLandFaces() {
    for (const Player* player = GetOrderedPlayers(); player; player = player->Next) {
        if (IsVehicle(*player) && player->nProjects > 0 && !IsRiding(*player)) RelinkLandFaces(*player);
    }
}
