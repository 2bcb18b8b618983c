// The sounds of vehicles: starting and stopping the engine, the loops kept up while driving, crashes and explosions.
// The engine's state lives here too: a vehicle only pulls once its engine loop has begun.
#pragma once

#include "actors/player.h"

// For a player that starts or stops driving.
void StartEngineSoundOfPlayer(Player& player);
void StopEngineSoundOfPlayer(Player& player);

void SndStartEngine(Project& body);
// Switches the engine off and takes the drive and the steering away.
void StopVehicleSounds(Project& body);
// Once a tick, from the control routine.
void UpdateVehicleSounds(Project& body);

void PlayBigCollisionSound(Project& body);
void PlaySmallCollisionSound(Project& body);
void PlayVehicleExplosion(Project& body);
