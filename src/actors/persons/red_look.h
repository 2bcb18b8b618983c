// How the player character looks around.
#pragma once

#include "actors/player.h"

// Turns the body and tilts the eye by this tick's share, and leaves the two angles in Turn and Pitch.
void LookAround(Player& player);
