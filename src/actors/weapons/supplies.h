// Ammunition and fuel. Computer-driven actors, and everybody in god mode, never run out.
#pragma once

#include "actors/player.h"

bool LacksBullets(const Player& player, int needed);
bool LacksHeavyAmmo(const Player& player, int needed);
bool LacksFuelAmmo(const Player& player, int needed);
// Those who never run out also fire with none left; their count stays at 0.
void SpendRounds(int16_t& rounds, int count = 1);

bool IsOutOfFuel(const Player& player);
// One tick's worth, by the body's drive; an empty tank stops the drive.
void BurnFuel(Player& player, Project& body);
