// The create routines of everything that can be driven or manned. Each builds the parts of a cleared record around
// `start` and installs the type's control routine.
#pragma once

#include "actors/player.h"

void CreateCar(Player& vehicle, ActorType type, Vec3 start);
void CreateTruck(Player& vehicle, ActorType type, Vec3 start);
void CreateMerc(Player& vehicle, ActorType type, Vec3 start);
void CreateMotorcycle(Player& vehicle, ActorType type, Vec3 start);

void CreateTank(Player& vehicle, ActorType type, Vec3 start);
void CreateTank2(Player& vehicle, ActorType type, Vec3 start);
void CreateTank3(Player& vehicle, ActorType type, Vec3 start);

void CreateACCarrier(Player& vehicle, ActorType type, Vec3 start);
void CreateBattleship(Player& vehicle, ActorType type, Vec3 start);
void CreateSubmarine(Player& vehicle, ActorType type, Vec3 start);
void CreateTorpBoat(Player& vehicle, ActorType type, Vec3 start);
void CreateWoodBoat(Player& vehicle, ActorType type, Vec3 start);

void CreatePlane(Player& vehicle, ActorType type, Vec3 start);
void CreatePlane2(Player& vehicle, ActorType type, Vec3 start);
void CreateZeppelin(Player& vehicle, ActorType type, Vec3 start);

void CreateAAGun(Player& vehicle, ActorType type, Vec3 start);
void CreateZeppeGun(Player& vehicle, ActorType type, Vec3 start);
void CreateGGGun(Player& vehicle, ActorType type, Vec3 start);
void CreateBunker(Player& vehicle, ActorType type, Vec3 start);

void CreateTrain(Player& vehicle, ActorType type, Vec3 start);
