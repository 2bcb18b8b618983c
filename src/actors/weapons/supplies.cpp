/*
 * Answers whether an actor is short of rounds or fuel and takes off what is used. Each shortage
 * test goes through CanRunOut first.
 */
#include "actors/weapons/supplies.h"

#include "platform/shell/main_window.h"

#include <algorithm>

static bool CanRunOut(const Player& player) { return !GodMode && !player.Flags.Has(PlayerFlag::ComputerDriven); }

bool LacksBullets(const Player& player, int needed) { return CanRunOut(player) && player.Bullets < needed; }

bool LacksHeavyAmmo(const Player& player, int needed) { return CanRunOut(player) && player.HeavyAmmo < needed; }

bool LacksFuelAmmo(const Player& player, int needed) { return CanRunOut(player) && player.FuelAmmo < needed; }

// The subtraction is done in int, so 2 rounds less 5 is -3 and is stored as 0.
void SpendRounds(int16_t& rounds, int count) { rounds = std::max(rounds - count, 0); }

bool IsOutOfFuel(const Player& player) { return CanRunOut(player) && player.Fuel <= 0.0001f; }

void BurnFuel(Player& player, Project& body) {
    // Driving backwards burns as much as driving forwards.
    player.Fuel -= std::fabs(body.Drive) * player.FuelRate * 1.75f;
    if (IsOutOfFuel(player)) player.Fuel = body.Drive = 0;
}
