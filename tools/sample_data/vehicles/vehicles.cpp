#include "sample_data/vehicles/vehicles.h"

#include "sample_data/vehicles/workshop.h"

#include <algorithm>

namespace sample {
namespace {

using enum ActorType;

// The game takes the first type whose name starts with the marker's. "train" is the locomotive's mesh.
constexpr VehicleMarker kMarkers[] = {
    {Car, "car", 7},
    {Truck, "truck", 8.8f},
    {Mercedes, "mercedes", 2.5f},
    {Motorcycle, "motorcycle", 6.5f},
    {Tank, "tank", -10.5f}, // its body is made 25 units higher
    {Tank2, "tank2", 8},
    {Tank3, "tank3", 6},
    {WoodBoat, "woodboat", 7},
    {TorpBoat, "torpboat", 7},
    {Submarine, "submarine", 32},
    {Battleship, "battleship", 32},
    {BattleshipA, "battleshipa", 32},
    {BattleshipG, "battleshipg", 32},
    {AcCarrier, "accarrier", 30},
    {Plane, "plane", 12.7f},
    {Plane2, "plane2", 19},
    {Zeppelin, "zeppelin", 45},
    {ZeppelinP, "zeppelinp", 45},
    {AaGun3, "aagun3", 0},
    {GgGun, "gggun", 0},
    {BunkerS, "bunkers", 8},
    {BunkerL, "bunkerl", 8},
    {Train, "trai", 9},
    {STrain, "strain", 9},
};

} // namespace

std::span<const VehicleMarker> VehicleMarkers() { return kMarkers; }

const VehicleMarker& MarkerOf(ActorType type) { return *std::ranges::find(kMarkers, type, &VehicleMarker::Type); }

void AddVehicles(Tree& tree) {
    AddVehicleTextures(tree);
    AddCars(tree);
    AddMotorcycle(tree);
    AddTanks(tree);
    AddShips(tree);
    AddAircraft(tree);
    AddGuns(tree);
    AddTrains(tree);
    for (const VehicleMarker& marker : kMarkers) tree.AddModel(marker.Name, {});
}

} // namespace sample
