// The end of a vehicle.
#pragma once

#include "actors/player.h"

// Kills whoever is aboard, in the name of `hitter` or else of the last attacker, and leaves the parts to fly apart or
// to sink. The record has no parts afterwards, and is deleted on the next tick.
void WreckVehicle(Player& vehicle, Project* hitter, bool sunk);
