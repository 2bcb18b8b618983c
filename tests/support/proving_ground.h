// The game on an empty, level island in a calm, deep sea, where nothing disturbs what a test puts there.
#pragma once

#include "sample_data/kit/mesh.h"
#include "support/play.h"

class ProvingGround : public Play {
public:
    // The land reaches 6000 units from the origin.
    static constexpr float kGroundY = -30;
    static constexpr Vec3 kOpenSea{10500, 0, -3000};

    ProvingGround();

    // Facing north, on the land or the water at that x and z, and parked as a level's own vehicles are.
    static Player& MakeVehicle(ActorType type, Vec3 place);
    // Where a vehicle of the type has room to the north.
    static Vec3 StartOf(ActorType type);
    // On the ground.
    static Project& MakeScenery(const char* name, Vec3 place);

    // The hero walks up and presses the use button. True when he is in, and the engine has had time to start.
    [[nodiscard]] bool Board(Player& vehicle);
    // The same for a new vehicle, with room to the north; a failure throws.
    Player& Drive(ActorType type);
    // Deletes the vehicle, if there is still one, and puts the hero back at his start.
    void Abandon(Player& vehicle);
};

// Gives a type of the tree's objects.dat another model.
void ReplaceModel(std::string_view name, const sample::Model& model);

// How many active projects there are of the type.
int CountProjects(const char* name);
