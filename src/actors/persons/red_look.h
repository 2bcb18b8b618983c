// How the player character looks around.
#pragma once

#include "actors/player.h"

// Turns the body and tilts the eye by this tick's share, and leaves the two angles in Turn and Pitch.
void LookAround(Player& player);
// Where the look does not run (riding, a briefing, death, a camera lock), the mouse steers something else or nothing.
// Its counts are let go each such tick, so that the first look afterwards turns the body only by what came since.
void RestLook();
