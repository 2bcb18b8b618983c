// How computer-driven persons use their weapons.
#pragma once

#include "actors/player.h"

// At the person's target, when its current state allows a shot.
void FireHeldWeapon(Player& player);

// State callbacks.
void GrenadeThrowState(Player& player);
void GasGuardFireState(Player& player);

// Turns a weapon about its own Right by up to half a turn, which is more than RotateProject does truly in one step.
void FlipWeapon(Project& weapon, float angle);
