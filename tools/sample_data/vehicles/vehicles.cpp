#include "sample_data/vehicles/vehicles.h"

#include "sample_data/vehicles/workshop.h"

namespace sample {

float RideHeight(ActorType type) {
    using enum ActorType;
    switch (type) {
    case Car:
    case Car2: return 7;
    case Mercedes: return 2.5f;
    case Motorcycle: return 6.5f;
    case Truck: return 11;
    case Tank: return -12; // its body is made 25 units higher
    case Tank3: return 6;
    case Tank2: return 16;
    case BunkerS:
    case BunkerL: return 8;
    case Train:
    case STrain: return 9;
    case Plane: return 12.7f;
    case Plane2: return 19;
    // A float that starts under a wave never comes up, so boats are dropped in from a little above.
    case WoodBoat:
    case TorpBoat: return 11;
    case AcCarrier:
    case Submarine:
    case Battleship:
    case BattleshipA:
    case BattleshipG: return 36;
    case Zeppelin:
    case ZeppelinP: return 45;
    default: return 0;
    }
}

void AddVehicles(Tree& tree) {
    AddVehicleTextures(tree);
    AddCars(tree);
    AddMotorcycle(tree);
    AddTanks(tree);
    AddShips(tree);
    AddAircraft(tree);
    AddGuns(tree);
    AddTrains(tree);
}

} // namespace sample
