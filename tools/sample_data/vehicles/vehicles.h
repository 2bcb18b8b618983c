// Everything that can be driven or manned, and the scenery that vehicles and explosions destroy.
#pragma once

#include "actors/actor_type.h"
#include "sample_data/kit/tree.h"

namespace sample {

void AddVehicles(Tree& tree);

// How far above the land or the water to make a vehicle so that it stands on its wheels, or floats.
float RideHeight(ActorType type);

// For levels to place, each with its origin on the ground: "fence" shatters, "tpole" topples, "barrel" and "fueltank"
// explode, and "supplies" is thrown about by blasts. "dropbox" comes down from wherever it is placed, on a parachute.
void AddDestructibles(Tree& tree);

} // namespace sample
