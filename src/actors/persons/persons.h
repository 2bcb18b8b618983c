// The create routines of the computer-driven persons. Some serve several types.
#pragma once

#include "actors/player.h"

// Each routine takes the player to fill, the actor type and the starting position, in the same
// signature that CreateRed has. Since the type comes in as an argument, a routine that serves
// several types can tell from it which one it has to build.
void CreateGuard(Player& player, ActorType type, Vec3 position);
void CreateEliteGuard(Player& player, ActorType type, Vec3 position);
void CreateGasGuard(Player& player, ActorType type, Vec3 position);
void CreateSailor(Player& player, ActorType type, Vec3 position);
void CreateStromb(Player& player, ActorType type, Vec3 position);
void CreateTraitor(Player& player, ActorType type, Vec3 position);
void CreateTsar(Player& player, ActorType type, Vec3 position);

void CreateCivil(Player& player, ActorType type, Vec3 position);
void CreateDrMeyer(Player& player, ActorType type, Vec3 position);
void CreateOldFool(Player& player, ActorType type, Vec3 position);
void CreatePriest(Player& player, ActorType type, Vec3 position);
void CreatePrisoner(Player& player, ActorType type, Vec3 position);
void CreateScientist(Player& player, ActorType type, Vec3 position);
void CreateSvetlana(Player& player, ActorType type, Vec3 position);
