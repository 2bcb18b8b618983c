// Making an actor of any type, and taking its parts out of the world again.
#pragma once

#include "actors/player.h"

// What every type's create routine looks like. It stores the type first and then builds the parts.
using CreateFunc = void (*)(Player& player, ActorType type, Vec3 position);

// Clears the record and builds the actor. A type that cannot be built is fatal.
void CreateShip(Player& player, ActorType type, Vec3 position);
// The name by which level files know one of the kActorTypeCount types.
const char* GetShipTypeName(ActorType type);
// Health and armour class from the AI info record "my_" + the type's name, if there is one.
void ApplyTypeAIInfo(ActorType type, Player& player);

// Removes the player's bumpers and frees its parts.
void UnbindPlayer(Player& player);
