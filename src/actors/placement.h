// Putting vehicles into the world.
#pragma once

#include "actors/player.h"

// Turned like the marker project that stands exactly at the position, if any, and parked unless it floats.
Player& NewVehicle(ActorType type, Face* landFace, Vec3 position);
// A gun as a player of its own that rides on the vehicle. The offset is in world axes.
Player& AddMountedGun(Player& vehicle, ActorType gunType, Vec3 offset);
// Turns a vehicle's body, with its wheels, about its Up until it faces along the unit vector.
void AlignVehicleToRecord(Project& body, Vec3 forward);
