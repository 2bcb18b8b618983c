/*
 * Keeps the list of an actor's parts and takes whole actors aboard vehicles and off again. Parts
 * are held as project indices with the body at place 0, and the routines walk that list to free
 * bumpers or change flags. Boarding saves the flags of the rider's parts and binds its body to the
 * vehicle's; getting off restores those flags, so it has to follow a boarding.
 */
#include "actors/player.h"

#include "base/fatal.h"
#include "world/bumpers.h"
#include "world/hierarchy.h"
#include "world/upcalls.h"

#include <algorithm>
#include <cstdio>

void AddProjectToPlayer(Player& player, Project& project) {
    if (player.nProjects == kMaxParts) FatalError("AddProjectToPlayer() more than %d parts", kMaxParts);
    player.pProjects[player.nProjects++] = project.ProInx;
    SetOwner(project, &player);
}

void FreeBumpersOf(const Player& player) {
    const auto isPart = [&](const Project* project) {
        return std::ranges::count(PartIndices(player), project->ProInx);
    };
    // Counts down, so that entries moved at or above i cannot make the walk miss one.
    for (int i = static_cast<int>(bumperlist.size()) - 1; i >= 0; --i) {
        if (isPart(bumperlist[i].Body) || isPart(bumperlist[i].Wheel)) FreeBumper(i);
    }
}

void AttachPlayers(Player& vehicle, Player& rider) {
    for (const int index : PartIndices(rider)) {
        Project& part = *Pro[index];
        // Saved before the changes below; boarding twice without getting off would overwrite the
        // real flags.
        part.SavedFlags = part.Flags;
        ClearFlags(part, kCollides | ProjectFlag::Moving);
        SetFlags(part, ProjectFlag::Rotating);
    }
    BindChildToProject(BodyOf(vehicle), BodyOf(rider));
    std::printf("AttachPlayers(%d,%d)\n", vehicle.Counter, rider.Counter);
}

void DettachPlayers(Player& vehicle, Player& rider) {
    Project& seat = BodyOf(vehicle);
    if (BodyOf(rider).Mother != &seat) FatalError("DettachPlayers");
    for (const int index : PartIndices(rider)) {
        Project& part = *Pro[index];
        part.Flags = part.SavedFlags;
        // Has to follow the restore, which replaces the whole set of flags.
        SetFlags(part, ProjectFlag::PositionChanged);
        part.LandFace = seat.LandFace;
        part.BoxValid = false;
        part.ContactCount = 0;
        part.GroundContact = {};
        // Leftover contacts and forces must not act on the first step ashore. Velocity is left as
        // it is.
        part.VelocityImpulse = part.CollisionDisplacement = part.ContactVelocity = part.AngularImpulse = {};
        part.ForceSum = part.TorqueSum = part.Acceleration = part.AngularAcceleration = {};
        part.Gear = 0;
    }
    RemoveChildFromProject(seat, BodyOf(rider));
}

bool IsBodyOf(const Player& player, const Project& project) {
    return player.nProjects > 0 && player.pProjects[0] == project.ProInx;
}

// With Turn at 0.5, a Plane asks for 6.5 in Z and a Plane2 for 2.75.
std::optional<Vec3> WantedAircraftTurn(const Player& player) {
    switch (player.Type) {
    case ActorType::Plane: return Vec3{player.Pitch * 1.7f, player.Side * 1.2f, player.Turn * 13};
    case ActorType::Plane2: return Vec3{player.Pitch, player.Side * 0.7f, player.Turn * 5.5f};
    default: return std::nullopt;
    }
}
