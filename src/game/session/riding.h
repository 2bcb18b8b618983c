// Getting into and out of vehicles, and parking them.
#pragma once

#include "actors/player.h"

enum class Boarding {
    Restored, // a seat that the rider already had before the world was rebuilt
    Real,
};
// Seats the rider in the vehicle or, given none, has it get out.
void ForceChangeVehicle(Player& rider, Player* vehicle, Boarding boarding);
inline void LeaveVehicle(Player& rider) { ForceChangeVehicle(rider, nullptr, Boarding::Real); }
// The first actor seated on a vehicle's body, mounted guns included, and the first person. None when there is none.
Player* FirstRiderOf(const Project& seat);
Player* DriverOf(const Project& seat);
bool IsTipped(const Player& vehicle);
// What the use button does for the human player with that index.
void UseNearestVehicle(int index);
// Seats every player on the one that its MotherCounter names.
void ReattachRiders();

// A suspended actor stands still and out of the physics.
void SuspendPlayer(Player& player);
void ResumePlayer(Player& player);
// Forgets what has been gathered for the next step.
void ClearForcesAndContacts(Project& project);
// Looks up the land under every vehicle anew.
void RelinkVehicleLandFaces();
