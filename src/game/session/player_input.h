// The one way in which controls reach an actor, from a human or from the computer.
#pragma once

#include "actors/player.h"

// The axes run from -1 to 1. A rider's input also goes to its vehicle.
void SetPlayerInput(Player& player, ButtonFlags buttons, float pitch, float turn, float side, float forward);
// Moves the field by twice the rate, but not past the target.
void SmoothToward(float& field, float target, float rate);
// Takes back the fire button while the player's fire interval has not passed.
void UpdateTriggerLatch(Player& player);
