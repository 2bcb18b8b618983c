// Everything that can be driven or manned, and the scenery that vehicles and explosions destroy.
#pragma once

#include "actors/actor_type.h"
#include "sample_data/kit/tree.h"

namespace sample {

void AddVehicles(Tree& tree);

// A level places a vehicle through a world object without a mesh.
struct VehicleMarker {
    ActorType Type;
    const char* Name;
    float Height; // above the land or the water, at which the vehicle stands on its wheels or floats
};
std::span<const VehicleMarker> VehicleMarkers();
const VehicleMarker& MarkerOf(ActorType type);

// For levels to place, each with its origin on the ground: "fence" shatters, "tpole" topples, "barrel" explodes, and
// "supplies" is thrown about by blasts. "dropbox" comes down from wherever it is placed, on a parachute.
void AddDestructibles(Tree& tree);

} // namespace sample
