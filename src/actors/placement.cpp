/*
 * Creates vehicles and their mounted guns and stands them in the world. NewVehicle takes its
 * heading from a marker project at exactly the same position; without one the vehicle keeps the
 * heading it was created with.
 */
#include "actors/placement.h"

#include "actors/creation.h"
#include "game/session/players.h"
#include "game/session/riding.h"
#include "world/bumpers.h"
#include "world/hierarchy.h"

namespace {

constexpr Vec3 kSubmarineGunOffset{0, -21, 244};

Player& NewNotUsedPlayer(ActorType type, Vec3 position) {
    Player& player = FetchNotUsedPlayer(nNotUsedPlayers());
    CreatePlayer(player, type, position);
    return player;
}

// A world file shows where a vehicle stands, and which way round, by a project without a mesh. The last of the list is
// the camera.
const Project* FindMarker(Vec3 position) {
    // Stops before the last project, so the camera is never taken for a marker.
    for (const Project* project = ActiveProjects; project && project->ActiveNext; project = project->ActiveNext) {
        if (project->nTotalVertices == 0 && project->Position.R == position) return project;
    }
    return nullptr;
}

// Aeroplanes stand nose up on their wheels.
float ParkingPitch(ActorType type) {
    switch (type) {
    // About 15 degrees; the other aeroplane is tilted by nearly 13.
    case ActorType::Plane: return -0.2617993f;
    case ActorType::Plane2: return -0.2243994f;
    default: return 0;
    }
}

void TurnToward(Project& body, Vec3 forward) {
    const Vec3 dof = body.Dof.R;
    const float angle = Acos(Dot(dof, forward));
    // Acos gives no direction, so the sign comes from the cross product on the ground plane.
    // Facing +Z and turning to +X, it is 1 and the angle becomes -90 degrees. Both vectors must
    // have unit length.
    RotateProject(body, body.Up.R, dof.Z * forward.X - dof.X * forward.Z > 0 ? -angle : angle);
}

} // namespace

Player& NewVehicle(ActorType type, Face* landFace, Vec3 position) {
    Player& vehicle = NewNotUsedPlayer(type, position);
    for (const int index : PartIndices(vehicle)) Pro[index]->LandFace = landFace;
    if (type == ActorType::Submarine) AddMountedGun(vehicle, ActorType::PlaneGun, kSubmarineGunOffset);

    Project& body = BodyOf(vehicle);
    if (const Project* marker = FindMarker(position)) AlignVehicleToRecord(body, marker->Dof.R);
    if (!body.Flags.Has(ProjectFlag::Floats)) SuspendPlayer(vehicle);
    return vehicle;
}

Player& AddMountedGun(Player& vehicle, ActorType gunType, Vec3 offset) {
    Player& gun = NewNotUsedPlayer(gunType, BodyOf(vehicle).Position.R + offset);
    ApplyTypeAIInfo(gunType, gun);
    AttachPlayers(vehicle, gun);
    return gun;
}

void AlignVehicleToRecord(Project& body, Vec3 forward) {
    // Without an owner there is no type to take a parking pitch from, so the body is only turned.
    if (!body.Owner) return TurnToward(body, forward);

    // Wheels without a mother are bound to the body for the moment, so that they follow both
    // rotations; afterwards they are released again.
    for (const Bumper& bumper : bumperlist) {
        if (bumper.Body == &body && !bumper.Wheel->Mother) BindChildToProject(body, *bumper.Wheel);
    }
    TurnToward(body, forward);
    // Comes after the turn, because it tilts about the body's new right axis.
    if (const float pitch = ParkingPitch(body.Owner->Type); pitch != 0) RotateProject(body, body.Right.R, pitch);
    for (const Bumper& bumper : bumperlist) {
        if (bumper.Body == &body && bumper.Wheel->Mother) RemoveChildFromProject(*bumper.Wheel->Mother, *bumper.Wheel);
    }
}
