// Persons and items for tests of the whole game.
#pragma once

#include "support/play.h"

// Level 1 without its computer players.
class EmptyIsland : public Play {
public:
    EmptyIsland();
};

// There the road runs north from here, level and clear.
constexpr Vec3 kOpenGround{0, 0, -1500};

// An actor on the land at that x and z, facing +z. It has no AI: it does what SetPlayerInput last told it.
Player& AddPuppet(ActorType type, Vec3 position);
// Whether the record is still that of a listed actor.
bool IsInWorld(const Player* player);

// Lays the item at the hero's feet and lets it be picked up.
void PickUp(Play& play, const char* item);
// The active projects of the type.
std::vector<Project*> ProjectsNamed(const char* name);
